#include "documents/izrakstisana/kase/KasesLasitaji.h"
#include "common/data/MainFormDati.h"
#include "common/data/Operacijas.h"
#include "common/data/Valodas.h"
#include "common/helpers/TekstaFails.h"
#include "common/helpers/Teksti.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/SummasVelak.h"
#include "common/stock/Atlikumi.h"
#include "documents/izrakstisana/IzrakstKopesana.h"
#include "documents/izrakstisana/IzrakstRindas.h"
#include "documents/izrakstisana/IzrakstVieniba.h"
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
#include <QStringDecoder>

namespace {

// The file's non-empty lines; a byte-order mark chooses its encoding, otherwise code page 1257.
QStringList kasesRindas(const QByteArray& baiti) {
    QStringList r;
    for (QString x : AtkodetTekstaFailu(baiti).split(u'\n')) {
        if (x.endsWith(u'\r')) x.chop(1);
        if (!x.trimmed().isEmpty()) r << x;
    }
    return r;
}

// Field n (from 1) of a comma-separated line; empty past the last.
QString lauks(const QStringList& lauki, int n) {
    return n <= lauki.size() ? lauki.at(n - 1) : QString();
}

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

} // namespace

std::vector<KasesPardosana> LasitOptimaTxt(const QByteArray& baiti) {
    std::vector<KasesPardosana> r;
    for (const QString& x : kasesRindas(baiti)) {
        const QStringList l = x.split(u',');
        KasesPardosana p;
        p.artikuls = normArtikuls(lauks(l, 2));
        const auto d = core::parseNumber(lauks(l, 9));
        const auto s = core::parseNumber(lauks(l, 10));
        if (!d || !s)
            p.kluda = QStringLiteral("'%1' nav skaitlis").arg(!d ? lauks(l, 9) : lauks(l, 10));
        else {
            p.daudzums = *d;
            p.summa = *s;
        }
        r.push_back(p);
    }
    return r;
}

namespace {

// Each line's article and its quantity and sum fields as numbers (0 when a field is none), each
// divided by the unit the register counts in.
std::vector<KasesPardosana> skaitluLauki(const QByteArray& baiti, int artikuls, bool normalizet, int daudzums,
                                         double daudzumaVieniba, int summa, double summasVieniba) {
    std::vector<KasesPardosana> r;
    const QString komats = QStringLiteral(",");
    for (const QString& x : kasesRindas(baiti)) {
        KasesPardosana p;
        const QString a = DalaNoTeksta(x, artikuls, 1, komats).toString();
        p.artikuls = normalizet ? normArtikuls(a) : a;
        p.daudzums = DalaNoTeksta(x, daudzums, 2, komats).toDouble() / daudzumaVieniba;
        p.summa = DalaNoTeksta(x, summa, 2, komats).toDouble() / summasVieniba;
        r.push_back(p);
    }
    return r;
}

} // namespace

std::vector<KasesPardosana> LasitOptima2Txt(const QByteArray& baiti) {
    return skaitluLauki(baiti, 2, false, 8, 1000, 9, 100);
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

std::vector<KasesPardosana> LasitSams4(const QByteArray& baiti) {
    std::vector<KasesPardosana> r = skaitluLauki(baiti, 1, true, 3, 100, 2, 100);
    posNezinamas(r);
    return r;
}

std::vector<KasesPardosana> LasitCHD5010(const QByteArray& baiti) {
    std::vector<KasesPardosana> r;
    for (const QString& x : kasesRindas(baiti)) {
        const QStringList l = x.split(u',');
        KasesPardosana p;
        p.artikuls = normArtikuls(l.at(0));
        const auto s = l.size() == 3 ? core::parseNumber(l.at(1).trimmed()) : std::nullopt;
        const auto d = l.size() == 3 ? core::parseNumber(l.at(2).trimmed()) : std::nullopt;
        if (!s || !d)
            p.kluda = l.size() != 3 ? QStringLiteral("'%1' nav trīs lauku rinda").arg(x)
                                    : QStringLiteral("'%1' nav skaitlis").arg(!s ? l.at(1) : l.at(2));
        else {
            p.summa = *s / 100;
            p.daudzums = *d / 1000;
        }
        r.push_back(p);
    }
    chdNezinamas(r);
    return r;
}

std::vector<KasesPardosana> LasitCHDEcro(const QByteArray& baiti) {
    std::vector<KasesPardosana> r;
    const QString komats = QStringLiteral(",");
    for (QString x : kasesRindas(baiti)) {
        // the name may hold commas: its quoted stretch goes before the fields are split
        const int a = x.indexOf(u'"');
        const int b = a < 0 ? -1 : x.indexOf(u'"', a + 1);
        if (b > a) x.remove(a, b - a + 1);
        KasesPardosana p;
        p.artikuls = normArtikuls(DalaNoTeksta(x, 1, 1, komats).toString());
        p.daudzums = DalaNoTeksta(x, 3, 2, komats).toDouble();
        p.summa = DalaNoTeksta(x, 4, 2, komats).toDouble();
        r.push_back(p);
    }
    chdNezinamas(r);
    return r;
}

std::vector<KasesPardosana> LasitCHDPos(const QByteArray& baiti) {
    std::vector<KasesPardosana> r;
    const QString komats = QStringLiteral(",");
    for (const QString& x : kasesRindas(baiti)) {
        KasesPardosana p;
        // the field's first and last characters are its quotes, whatever they are
        p.artikuls = normArtikuls(DalaNoTeksta(x, 1, 1, komats).toString().mid(1).chopped(1));
        p.summa = DalaNoTeksta(x, 2, 2, komats).toDouble();
        p.daudzums = DalaNoTeksta(x, 3, 2, komats).toDouble();
        r.push_back(p);
    }
    posNezinamas(r);
    return r;
}

std::vector<KasesPardosana> LasitQurion(const QByteArray& baiti) {
    std::vector<KasesPardosana> r;
    const QString atd = QStringLiteral(";");
    for (const QString& x : kasesRindas(baiti)) {
        if (DalaNoTeksta(x, 1, 1, atd).toString() != QLatin1String("1")) continue;
        KasesPardosana p;
        p.artikuls = DalaNoTeksta(x, 5, 1, atd).toString();
        if (p.artikuls.size() == 8 && p.artikuls.startsWith(QLatin1String("2300")))
            p.artikuls = p.artikuls.right(4);
        p.daudzums = DalaNoTeksta(x, 8, 2, atd).toDouble();
        p.summa = DalaNoTeksta(x, 9, 2, atd).toDouble();
        r.push_back(p);
    }
    return r;
}

std::vector<KasesPardosana> LasitOptimaDbf(const QString& cels, bool arArtikulu) {
    office::DbfTable t;
    QString kluda;
    if (!office::DbfFile::read(cels, t, &kluda)) throw core::Error(kluda);
    const auto kolonna = [&](const char* n) {
        for (int i = 0; i < t.fields.size(); ++i)
            if (t.fields[i].name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return i;
        throw core::Error(QStringLiteral("%1: nav kolonnas %2").arg(cels, QLatin1String(n)));
    };
    const int f1 = arArtikulu ? -1 : kolonna("F1");
    const int f2 = arArtikulu ? kolonna("F2") : -1;
    const int f3 = arArtikulu ? kolonna("F3") : -1;
    const int f6 = kolonna("F6"), f7 = kolonna("F7");
    std::vector<KasesPardosana> r;
    for (const QVector<QVariant>& rec : t.records) {
        KasesPardosana p;
        const double f6v = rec.value(f6).toDouble(), f7v = rec.value(f7).toDouble();
        p.daudzums = f6v / 1000;
        p.summa = f7v / 100;
        if (arArtikulu) {
            p.artikuls = rec.value(f2).toString();
            if (f6v != 0)
                p.nezinama = core::format(
                    u"%s = %10.2f ",
                    {QStringLiteral("Nav atrasts ") + p.artikuls + u' ' + rec.value(f3).toString(), f7v});
        } else {
            p.artikuls = QString::number(qlonglong(rec.value(f1).toDouble()));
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

KasesRezultats GramatotPardosanas(db::Connection& c, qint64 pavadzime, const std::vector<KasesPardosana>& p,
                                  KasesMeklesana m, const QString& piezime,
                                  const std::function<void(const QString&)>& statuss) {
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
    const QString lietotajs = MainFormDati ? MainFormDati->LietotajaVards.left(20) : QString();
    // the act check per movement only when an act of the department can stop one at all
    const bool akti = AktsPecDatuma(g.Nodala, g.Datums);
    KasesRezultats rez;
    IzrVieniba vieniba(c);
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
            const double cena = x.daudzums == 0 || cena0 ? 0 : x.summa / x.daudzums / (1 + nodoklis / 100);
            // another workstation holding the stock row is waited out; the sale is not dropped
            rakstitaji::AtkartotPecKonflikta(
                [&] {
                    db::SaveScope save(c, db::SaveScope::Part);
                    rinda.setParams(
                        {{"P", pavadzime}, {"K", prece}, {"D", x.daudzums}, {"C", cena}, {"N", nodoklis}});
                    rinda.exec();
                    rinda.close();
                    ZovadeKustibaProc(prece, g.Nodala, 1, -x.daudzums, g.Nelegaliz, g.Datums, akti);
                    if (!piezime.isEmpty()) {
                        zurnals.setParams({{"L", lietotajs},
                                           {"T", QDateTime::currentDateTime()},
                                           {"D", g.Datums.isValid() ? db::Value(g.Datums) : db::Value()},
                                           {"NR", g.Numurs.left(15)},
                                           {"K", prece},
                                           {"PIEZ", piezime.left(100)}});
                        zurnals.exec();
                    }
                    save.commit();
                },
                [prece] { return prece; });
        } catch (const core::Error& e) {
            rez.kluda = e.message();
            rez.kludasArtikuls = x.artikuls;
            break;
        }
        ++rez.gramatotas;
    }
    summas.Aprekinat();
    vieniba.commit();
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
