#include "documents/izrakstisana/kase/KasesLasitaji.h"
#include "common/data/Lietotajs.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/helpers/TekstaFails.h"
#include "common/helpers/Teksti.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/SummasVelak.h"
#include "common/stock/Atlikumi.h"
#include "documents/izrakstisana/kase/KasesLauki.h"
#include "documents/izrakstisana/operacijas/IzrakstKopesana.h"
#include "documents/izrakstisana/operacijas/IzrakstVieniba.h"
#include "documents/izrakstisana/rindas/IzrakstRindas.h"
#include "platform/core/Clock.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/core/FileLimits.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/office/DbfFile.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cmath>

namespace {

// A whole number in its plain form (000123 -> 123); anything else unchanged.
QString normArtikuls(const QString& a) {
    bool ok = false;
    const qlonglong n = a.trimmed().toLongLong(&ok);
    return ok ? QString::number(n) : a;
}

QString nezinamaTeksts() {
    return TranslateLine(QStringLiteral("TNoKases"), QStringLiteral("OptimaImportM2"),
                         QStringLiteral("Nav atrasts"));
}

const QString kDaudzums = QStringLiteral("daudzums");
const QString kSumma = QStringLiteral("summa");

// Field n (from 1) of the split line; the reader has checked there are that many.
QString lauks(const QStringList& l, int n) {
    return l.at(n - 1);
}

// A comma-separated register file: each line's article, quantity and sum fields, the numbers in
// the register's units. `vismaz` fields make a line of the format.
std::vector<KasesPardosana> komatuFails(const QByteArray& baiti, const QString& fails, const QString& formats,
                                        int vismaz, int artikuls, bool normalizet, int daudzums,
                                        double daudzumaVieniba, int summa, double summasVieniba) {
    std::vector<KasesPardosana> r;
    qsizetype skaits = 0;
    for (const KasesRinda& x : KasesRindas(baiti, fails, formats)) {
        const QStringList l = KasesLauki(x, u',', vismaz, fails, formats, &skaits);
        const core::OuterPlace kur{fails, x.nr};
        KasesPardosana p;
        const QString a = lauks(l, artikuls).trimmed();
        p.artikuls = normalizet ? normArtikuls(a) : a;
        p.daudzums =
            KasesSkaitlis(lauks(l, daudzums), kur, kDaudzums, core::OuterNumber::Quantity, daudzumaVieniba);
        p.summa = KasesSkaitlis(lauks(l, summa), kur, kSumma, core::OuterNumber::Sum, summasVieniba);
        r.push_back(p);
    }
    return r;
}

} // namespace

std::vector<KasesPardosana> LasitOptimaTxt(const QByteArray& baiti, const QString& fails) {
    // the sum runs to the next comma or the line's end: ten fields at least
    return komatuFails(baiti, fails, QStringLiteral("OPTIMA TXT"), 10, 2, true, 9, 1, 10, 1);
}

std::vector<KasesPardosana> LasitOptima2Txt(const QByteArray& baiti, const QString& fails) {
    return komatuFails(baiti, fails, QStringLiteral("OPTIMA 2 TXT"), 9, 2, false, 8, 1000, 9, 100);
}

namespace {

// The point-of-sale readers' unknown-sales line; a sale of quantity 0 is not listed.
void posNezinamas(std::vector<KasesPardosana>& r) {
    for (KasesPardosana& p : r)
        if (p.daudzums != 0)
            p.nezinama = QStringLiteral("Nav atrasts %1 Daudzums=%2 summa=%3")
                             .arg(p.artikuls, core::shortestText(p.daudzums), core::shortestText(p.summa));
}

// The CHD registers' unknown-sales line, written whatever the quantity.
void chdNezinamas(std::vector<KasesPardosana>& r) {
    for (KasesPardosana& p : r)
        p.nezinama =
            core::format(u"%s  Summa = %10.2f Daudzums = %10.3f ", {p.artikuls, p.summa, p.daudzums});
}

} // namespace

std::vector<KasesPardosana> LasitSams4(const QByteArray& baiti, const QString& fails) {
    std::vector<KasesPardosana> r =
        komatuFails(baiti, fails, QStringLiteral("SAMS 4"), 3, 1, true, 3, 100, 2, 100);
    posNezinamas(r);
    return r;
}

std::vector<KasesPardosana> LasitCHD5010(const QByteArray& baiti, const QString& fails) {
    const QString formats = QStringLiteral("CHD PAY.CSV");
    std::vector<KasesPardosana> r;
    for (const KasesRinda& x : KasesRindas(baiti, fails, formats)) {
        const QStringList l = KasesLauki(x, u',', 3, fails, formats);
        if (l.size() != 3) KasesNavFormata(core::OuterPlace{fails, x.nr}, formats);
        const core::OuterPlace kur{fails, x.nr};
        KasesPardosana p;
        p.artikuls = normArtikuls(l.at(0));
        p.summa = KasesSkaitlis(l.at(1), kur, kSumma, core::OuterNumber::Sum, 100);
        p.daudzums = KasesSkaitlis(l.at(2), kur, kDaudzums, core::OuterNumber::Quantity, 1000);
        r.push_back(p);
    }
    chdNezinamas(r);
    return r;
}

std::vector<KasesPardosana> LasitCHDEcro(const QByteArray& baiti, const QString& fails) {
    const QString formats = QStringLiteral("CHD ECRO PAY.CSV");
    std::vector<KasesPardosana> r;
    qsizetype skaits = 0;
    for (KasesRinda x : KasesRindas(baiti, fails, formats)) {
        // the register's tool ends every sale with its line end: a last line without one was cut
        // while the tool wrote it, and a part of the day's sales must not be booked as the whole
        if (x.pedeja) KasesNavFormata(core::OuterPlace{fails, x.nr}, formats);
        // the name may hold commas: its quoted stretch goes before the fields are split
        const int a = x.teksts.indexOf(u'"');
        const int b = a < 0 ? -1 : x.teksts.indexOf(u'"', a + 1);
        if (b > a) x.teksts.remove(a, b - a + 1);
        const QStringList l = KasesLauki(x, u',', 4, fails, formats, &skaits);
        const core::OuterPlace kur{fails, x.nr};
        KasesPardosana p;
        p.artikuls = normArtikuls(l.at(0).trimmed());
        p.daudzums = KasesSkaitlis(l.at(2), kur, kDaudzums, core::OuterNumber::Quantity);
        p.summa = KasesSkaitlis(l.at(3), kur, kSumma, core::OuterNumber::Sum);
        r.push_back(p);
    }
    chdNezinamas(r);
    return r;
}

std::vector<KasesPardosana> LasitCHDPos(const QByteArray& baiti, const QString& fails) {
    const QString formats = QStringLiteral("CHD POS NOKASE.TXT");
    std::vector<KasesPardosana> r;
    qsizetype skaits = 0;
    for (const KasesRinda& x : KasesRindas(baiti, fails, formats)) {
        const QStringList l = KasesLauki(x, u',', 3, fails, formats, &skaits);
        const core::OuterPlace kur{fails, x.nr};
        KasesPardosana p;
        // the field's first and last characters are its quotes, whatever they are
        const QString a = l.at(0).trimmed();
        p.artikuls = normArtikuls(a.size() < 2 ? QString() : a.mid(1).chopped(1));
        p.summa = KasesSkaitlis(l.at(1), kur, kSumma, core::OuterNumber::Sum);
        p.daudzums = KasesSkaitlis(l.at(2), kur, kDaudzums, core::OuterNumber::Quantity);
        r.push_back(p);
    }
    posNezinamas(r);
    return r;
}

std::vector<KasesPardosana> LasitQurion(const QByteArray& baiti, const QString& fails) {
    const QString formats = QStringLiteral("Qurion FromQurion.TXT");
    std::vector<KasesPardosana> r;
    // the register writes a decimal comma; a point reads the same
    const auto skaitlis = [](QString t) { return t.replace(u',', u'.'); };
    for (const KasesRinda& x : KasesRindas(baiti, fails, formats)) {
        const QStringList l = KasesLauki(x, u';', 1, fails, formats);
        if (l.at(0).trimmed() != QLatin1String("1")) continue;
        if (l.size() < 9) KasesNavFormata(core::OuterPlace{fails, x.nr}, formats);
        const core::OuterPlace kur{fails, x.nr};
        KasesPardosana p;
        p.artikuls = l.at(4).trimmed();
        if (p.artikuls.size() == 8 && p.artikuls.startsWith(QLatin1String("2300")))
            p.artikuls = p.artikuls.right(4);
        p.daudzums = KasesSkaitlis(skaitlis(l.at(7)), kur, kDaudzums, core::OuterNumber::Quantity);
        p.summa = KasesSkaitlis(skaitlis(l.at(8)), kur, kSumma, core::OuterNumber::Sum);
        r.push_back(p);
    }
    return r;
}

namespace {

// A DBF cell as a number of the kind in the register's unit: a number cell checked, a text cell
// read with a decimal point, an empty one refused.
double dbfSkaitlis(const QVariant& v, const core::OuterPlace& kur, const QString& lauks,
                   core::OuterNumber veids, double vieniba) {
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
        return core::checkOuterNumber(v.toDouble() / vieniba, kur, lauks, veids);
    return KasesSkaitlis(v.toString(), kur, lauks, veids, vieniba);
}

} // namespace

std::vector<KasesPardosana> LasitOptimaDbf(const QString& cels, bool arArtikulu) {
    office::DbfTable t;
    QString kluda;
    if (!office::DbfFile::read(cels, t, &kluda)) throw core::Error(kluda);
    const QString fails = QFileInfo(cels).fileName();
    const auto kolonna = [&](const char* n) {
        for (int i = 0; i < t.fields.size(); ++i)
            if (t.fields[i].name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return i;
        throw core::Error(core::outerLineMessage(
            core::OuterPlace{fails, 0},
            QStringLiteral("nav kolonnas %1, tas nav OPTIMA pārdošanu fails").arg(QLatin1String(n))));
    };
    const int f1 = arArtikulu ? -1 : kolonna("F1");
    const int f2 = arArtikulu ? kolonna("F2") : -1;
    const int f3 = arArtikulu ? kolonna("F3") : -1;
    const int f6 = kolonna("F6"), f7 = kolonna("F7");
    std::vector<KasesPardosana> r;
    int nr = 0;
    for (const QVector<QVariant>& rec : t.records) {
        // the record's number as the table counts them
        const core::OuterPlace kur{fails, ++nr};
        KasesPardosana p;
        p.daudzums = dbfSkaitlis(rec.value(f6), kur, kDaudzums, core::OuterNumber::Quantity, 1000);
        p.summa = dbfSkaitlis(rec.value(f7), kur, kSumma, core::OuterNumber::Sum, 100);
        const double f6v = p.daudzums * 1000, f7v = p.summa * 100;
        if (arArtikulu) {
            p.artikuls = rec.value(f2).toString();
            if (f6v != 0)
                p.nezinama = core::format(
                    u"%s = %10.2f ",
                    {QStringLiteral("Nav atrasts ") + p.artikuls + u' ' + rec.value(f3).toString(), f7v});
        } else {
            const QVariant f1v = rec.value(f1);
            // the internal number is a whole number that must fit: a cell of 1e22 is refused, not cast
            const double f1d = f1v.typeId() == QMetaType::Double
                                   ? f1v.toDouble()
                                   : core::parseOuterNumber(f1v.toString()).value_or(std::nan(""));
            p.artikuls = QString::number(core::outerWholeNumber(f1d, kur, QStringLiteral("F1")));
            if (f6v != 0)
                p.nezinama = core::format(u"%s, Daudzums = %10.3f Summa = %10.2f ",
                                          {QStringLiteral("Nav atrasts ") + p.artikuls, p.daudzums, p.summa});
        }
        r.push_back(p);
    }
    return r;
}

QString Optima2ZFails(const QDate& diena) {
    return diena.toString(QStringLiteral("yy_MM_dd")) + ".log";
}

QString NeiegajusoSaraksts(const QDate& diena) {
    return QStringLiteral("NEIEGAJA_") + diena.toString(QStringLiteral("dd.MM.yyyy")) +
           QStringLiteral(".TXT");
}

KasesRezultats GramatotPardosanas(db::Connection& c, const Lietotajs& l, qint64 pavadzime,
                                  const std::vector<KasesPardosana>& p, KasesMeklesana m,
                                  const QString& piezime, const std::function<void(const QString&)>& statuss,
                                  const std::function<void()>& sakt) {
    PrasitTiesibas(l, RakstitajaVeids::Izrakstisana, Darbiba::Jauns);
    ParbauditBloku(c, pavadzime, LabosanasBlokaTeksti());
    const RindasGalva g = SaglabatasRindasGalva(c, pavadzime);
    if (g.Pavadzime == 0)
        throw core::Error(TranslateLine(QStringLiteral("o_pavadz"), QStringLiteral("NoXLSfaila1Click2"),
                                        QStringLiteral("Nav izveidota pavadzīmes galva !!!")));
    db::Query q(
        c, m == KasesMeklesana::Artikuls6
               ? QStringLiteral("SELECT ISN, NODOKLIS, IMPPOSCENA0 FROM N_KLPREC WHERE ARTIKULS6 = "
                                ":ARTIKULS ROWS 1")
           : m == KasesMeklesana::PosKodi
               ? QStringLiteral("SELECT ISN, NODOKLIS, IMPPOSCENA0, CASE WHEN ARTIKULS = :ARTIKULS THEN 1 "
                                "WHEN ARTIKULS2 = :ARTIKULS THEN 2 WHEN ARTIKULS3 = :ARTIKULS THEN 3 WHEN "
                                "ARTIKULS4 = :ARTIKULS THEN 4 WHEN ARTIKULS5 = :ARTIKULS THEN 5 WHEN "
                                "ARTIKULS6 = :ARTIKULS THEN 6 ELSE 7 END AS FLAG FROM N_KLPREC WHERE "
                                "ARTIKULS = :ARTIKULS OR ARTIKULS2 = :ARTIKULS OR ARTIKULS3 = :ARTIKULS OR "
                                "ARTIKULS4 = :ARTIKULS OR ARTIKULS5 = :ARTIKULS OR ARTIKULS6 = :ARTIKULS OR "
                                "ARTIKULS7 = :ARTIKULS_1 ORDER BY 4, 1 ROWS 1")
           : m == KasesMeklesana::Artikuls1
               ? QStringLiteral(
                     "SELECT ISN, NODOKLIS, IMPPOSCENA0 FROM N_KLPREC WHERE ARTIKULS = :ARTIKULS ROWS 1")
               : QStringLiteral("SELECT ISN, NODOKLIS, IMPPOSCENA0 FROM N_KLPREC WHERE ARTIKULS = "
                                ":ARTIKULS OR ARTIKULS2 = :ARTIKULS OR ARTIKULS3 = :ARTIKULS OR "
                                "ARTIKULS4 = :ARTIKULS OR ARTIKULS5 = :ARTIKULS OR ARTIKULS6 = "
                                ":ARTIKULS OR ARTIKULS7 = :ARTIKULS ROWS 1"));
    bool cena0 = false; // the found goods are booked at price 0
    const auto atrast = [&](const QString& a, int& isn, double& nodoklis) {
        q.close();
        q.setParam(u"ARTIKULS",
                   m == KasesMeklesana::PosArtikuli || m == KasesMeklesana::PosKodi ? a.left(25) : a);
        if (m == KasesMeklesana::PosKodi) q.setParam(u"ARTIKULS_1", a);
        q.open();
        isn = q.eof() ? 0 : q.field(0).asInt();
        nodoklis = q.eof() ? 0 : q.field(1).asDouble();
        cena0 = m == KasesMeklesana::PosArtikuli && !q.eof() &&
                q.field(2).asString().trimmed() == QLatin1String("T");
    };
    // One prepared line insert and log row for the whole run: a statement prepared per sale cost
    // more than the insert itself. The "J" row is written with its line inside the sale's
    // savepoint, so it lasts exactly when the line does and the run commits once; a row per sale
    // committed on the log connection forced one disk write per sale and dominated long files.
    db::Query rinda(c, QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, NODOKLIS, "
                                      "PIECENOJ, ISSERTIF) VALUES (:P, :K, :D, :C, :N, 0, 1) RETURNING ISN"));
    db::Query zurnals(
        c, OperacijasIevietosana({QStringLiteral("'J'"), QStringLiteral(":L"), QStringLiteral(":T"),
                                  QStringLiteral(":D"), QStringLiteral(":NR"), QStringLiteral("'O_PRCOUT'"),
                                  QStringLiteral(":K"), QStringLiteral(":PIEZ"), QStringLiteral(":K"),
                                  QStringLiteral("NULL")}));
    const QString lietotajs = l.LietotajaVards.left(20);
    // the act check per movement only when an act of the department can stop one at all
    const bool akti = AktsPecDatuma(c, g.Nodala, g.Datums);
    KasesRezultats rez;
    int aiznemta = 0; // the goods of the sale a held stock row stopped
    // The booking is the unit a held stock row undoes whole: it runs again from its first sale after a
    // pause holding nothing, so no file stays booked in part because another workstation sold the goods.
    rakstitaji::AtkartotPecKonflikta(
        c,
        [&] {
            rez = {};
            IzrVieniba vieniba(c);
            if (sakt) sakt();
            // the waybill's totals once at the end, not once per booked line
            rakstitaji::SummasVelak summas(c);
            summas.Pievienot(QStringLiteral("O_PRCOUT"), int(pavadzime));
            for (const KasesPardosana& x : p) {
                if (!x.kluda.isEmpty()) {
                    rez.kluda = x.kluda;
                    rez.kludasArtikuls = x.artikuls;
                    break;
                }
                int prece = 0;
                double nodoklis = 0;
                try {
                    atrast(x.artikuls, prece, nodoklis);
                    if (prece == 0 && m == KasesMeklesana::Artikuls6 && x.artikuls.size() < 6)
                        atrast(x.artikuls.rightJustified(6, u'0'), prece, nodoklis);
                    if (prece == 0) {
                        if (!x.nezinama.isEmpty()) {
                            if (statuss) statuss(nezinamaTeksts() + u' ' + x.artikuls);
                            rez.nezinamas << x.nezinama;
                        }
                        continue;
                    }
                    if ((m == KasesMeklesana::PosKodi || m == KasesMeklesana::Artikuls1) &&
                        std::abs(x.daudzums) <= 0.001)
                        continue;
                    const double cena =
                        x.daudzums == 0 || cena0 ? 0 : x.summa / x.daudzums / (1 + nodoklis / 100);
                    aiznemta = prece;
                    db::SaveScope save(c, db::SaveScope::Part);
                    rinda.setParams(
                        {{"P", pavadzime}, {"K", prece}, {"D", x.daudzums}, {"C", cena}, {"N", nodoklis}});
                    rinda.exec();
                    rinda.close();
                    ZovadeKustibaProc(c, prece, g.Nodala, 1, -x.daudzums, g.Nelegaliz, g.Datums, akti);
                    if (!piezime.isEmpty()) {
                        zurnals.setParams({{"L", lietotajs},
                                           {"T", core::now()},
                                           {"D", g.Datums.isValid() ? db::Value(g.Datums) : db::Value()},
                                           {"NR", g.Numurs.left(15)},
                                           {"K", prece},
                                           {"PIEZ", piezime.left(100)}});
                        zurnals.exec();
                    }
                    save.commit();
                } catch (const rakstitaji::Konflikts&) {
                    throw;
                } catch (const db::Error& e) {
                    // another workstation's lock is no fault of the sale: the whole booking is tried again
                    if (e.isLockConflict()) throw;
                    rez.kluda = e.message();
                    rez.kludasArtikuls = x.artikuls;
                    break;
                } catch (const core::Error& e) {
                    rez.kluda = e.message();
                    rez.kludasArtikuls = x.artikuls;
                    break;
                }
                ++rez.gramatotas;
            }
            summas.Aprekinat();
            vieniba.commit();
        },
        [&aiznemta] { return aiznemta; });
    return rez;
}

bool PierakstitNezinamasPardosanas(const QString& mape, const QStringList& rindas, const QDate& diena) {
    if (rindas.isEmpty()) return true;
    QFile f(QDir(mape).filePath(NeiegajusoSaraksts(diena)));
    if (!f.open(QIODevice::Append)) return false;
    QByteArray b;
    for (const QString& r : rindas)
        b += core::toCp1257(r) + "\r\n";
    return f.write(b) == b.size();
}
