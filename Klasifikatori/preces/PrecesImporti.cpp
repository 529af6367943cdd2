#include "Klasifikatori/preces/PrecesImporti.h"

#include "Klasifikatori/preces/PrecesUzlimes.h"
#include "common/data/Operacijas.h"
#include "common/data/Valodas.h"
#include "common/output/PavadzimesXlsx.h"
#include "platform/core/Error.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/office/SheetReader.h"
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>

namespace {

QString importuTeksts(const char* atslega, const char* teksts) {
    return TranslateLine(QStringLiteral("n_klprec"), QLatin1String(atslega), QString::fromUtf8(teksts));
}

// One sheet row's cells by column name; a missing column or an empty cell gives the default.
class LapasRinda {
public:
    LapasRinda(const office::SheetTable& t, const QVector<QVariant>& r, int nr) : m_t(t), m_r(r), m_nr(nr) {}
    QVariant suna(const char* kol) const {
        const int i = m_t.fieldIndex(QLatin1String(kol));
        return i >= 0 && i < m_r.size() ? m_r[i] : QVariant();
    }
    QString teksts(const char* kol) const { return gramatasTeksts(suna(kol)); }
    double skaitlis(const char* kol, double nav = 0) const {
        const QVariant v = suna(kol);
        if (gramatasTeksts(v).isEmpty()) return nav;
        return gramatasSkaitlis(v, QString(), m_t.name, m_nr);
    }
    QDate datums(const char* kol, const QDate& nav) const {
        const QVariant v = suna(kol);
        if (gramatasTeksts(v).isEmpty()) return nav;
        return gramatasDatums(v, QString(), m_t.name, m_nr);
    }

private:
    const office::SheetTable& m_t;
    const QVector<QVariant>& m_r;
    int m_nr;
};

void vajagKolonnu(const office::SheetTable& t, const char* kol) {
    if (t.fieldIndex(QLatin1String(kol)) < 0)
        throw core::Error(
            QStringLiteral("Failā nav kolonnas %1, imports netiks veikts !!!").arg(QLatin1String(kol)));
}

qint64 precePecArtikula(db::Query& q, const QString& artikuls) {
    q.close();
    q.setParam(u"A", artikuls);
    q.open();
    return q.eof() ? 0 : q.field(0).asInt64();
}

QString neatrasta(const QString& artikuls, int nr) {
    return importuTeksts("ImportsNoXLSX3", "Nav atrasta prece vai nekorekts ieraksts") + QLatin1Char(' ') +
           artikuls + QStringLiteral(" Rinda:") + QString::number(nr);
}

// Runs the imports' rows: the progress, the article's goods item, one save per row; a row the
// database refuses is undone alone and counted.
template <class F>
PrecesImportaRezultats importetRindas(db::Connection& c, const office::SheetTable& lapa,
                                      const PrecesImportaZinas& z, F&& rinda) {
    PrecesImportaRezultats r;
    db::Query prece(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC WHERE ARTIKULS = :A"));
    for (const QVector<QVariant>& sunas : lapa.rows) {
        const int nr = ++r.rindas;
        if (z.progress) z.progress(QStringLiteral("Rinda ") + QString::number(nr));
        const LapasRinda l(lapa, sunas, nr);
        const QString artikuls = l.teksts("ARTIKULS");
        if (artikuls.isEmpty()) return r;
        try {
            db::SaveScope save(c);
            const qint64 p = precePecArtikula(prece, artikuls);
            if (!rinda(l, p)) {
                if (z.zina) z.zina(neatrasta(artikuls, nr));
                continue;
            }
            save.commit();
        } catch (const db::Error&) {
            ++r.kludainas;
        }
    }
    return r;
}

} // namespace

QString PrecesImportaRezultats::Zina() const {
    QString t = importuTeksts("ImportsNoXLSX4", "Ieimportēti") + QLatin1Char(' ') + QString::number(rindas) +
                QStringLiteral(" ieraksti");
    if (kludainas > 0) t += QStringLiteral("\nRindas ar kļūdām, nav ieimportētas: %1").arg(kludainas);
    return t;
}

PrecesImportaRezultats ImportetMinimumus(db::Connection& c, const office::SheetTable& lapa,
                                         const PrecesImportaZinas& z) {
    vajagKolonnu(lapa, "ARTIKULS");
    vajagKolonnu(lapa, "ISNODALA");
    InsertOperacija(QStringLiteral("L"), QString(), QStringLiteral("N_KLPREC"), QDate::currentDate(), 0,
                    QStringLiteral("Minimumu imports no XLS faila"));
    db::Query ir(c, QStringLiteral("SELECT COUNT(*) FROM O_MINIMUMI WHERE ISNODALA = :N AND ISPRECE = :P"));
    db::Query ins(
        c, QStringLiteral("INSERT INTO O_MINIMUMI (ISNODALA, ISPRECE, DAUDZUMS, MAKSIMUMS) VALUES (:N, :P, "
                          ":MIN, :MAX)"));
    db::Query upd(
        c, QStringLiteral("UPDATE O_MINIMUMI SET DAUDZUMS = :MIN, MAKSIMUMS = :MAX WHERE ISNODALA = :N AND "
                          "ISPRECE = :P"));
    db::Query del(c, QStringLiteral("DELETE FROM O_MINIMUMI WHERE ISNODALA = :N AND ISPRECE = :P"));
    return importetRindas(c, lapa, z, [&](const LapasRinda& l, qint64 p) {
        const double nodala = l.skaitlis("ISNODALA");
        if (p < 1 || nodala < 1) return false;
        const double min = l.skaitlis("MIN"), max = l.skaitlis("MAX");
        const db::Params atsl{{"N", qint64(nodala)}, {"P", p}};
        if (min == 0 && max == 0) {
            del.setParams(atsl);
            del.exec();
            return true;
        }
        ir.close();
        ir.setParams(atsl);
        ir.open();
        db::Query& q = ir.field(0).asInt() == 0 ? ins : upd;
        q.setParams(atsl);
        q.setParam(u"MIN", min > 0 ? db::Value(min) : db::Value());
        q.setParam(u"MAX", max > 0 ? db::Value(max) : db::Value());
        q.exec();
        return true;
    });
}

PrecesImportaRezultats ImportetSpecCenasKlientiem(db::Connection& c, const office::SheetTable& lapa,
                                                  const PrecesImportaZinas& z) {
    vajagKolonnu(lapa, "ARTIKULS");
    vajagKolonnu(lapa, "FLAG");
    InsertOperacija(QStringLiteral("L"), QString(), QStringLiteral("N_KLPREC"), QDate::currentDate(), 0,
                    QStringLiteral("Spec cenu imports no XLSX faila"));
    db::Query grupas(c, QStringLiteral("SELECT ISN FROM N_KLIENT WHERE ISKLGRUPA = :G ORDER BY ISN"));
    db::Query klients(c, QStringLiteral("SELECT ISN FROM N_KLIENT WHERE ISN = :K"));
    db::Query nodala(c, QStringLiteral("SELECT ISN FROM N_DEPART WHERE ISN = :K"));
    const QString atslega =
        QStringLiteral("ISPRECE = :P AND ISKLIENT = :K AND FLAG = :F AND DAT_NO = :NO AND "
                       "DAT_LIDZ = :LIDZ AND KLIENTNODALAFLAG = :KN AND CENAS_NR = :NR");
    db::Query upd(c, QStringLiteral("UPDATE O_SPECCENAS SET CENA_1 = :C, ATLAIDE = :A WHERE ") + atslega);
    db::Query ins(
        c, QStringLiteral("INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, CENA_1, ATLAIDE, FLAG, DAT_NO, "
                          "DAT_LIDZ, KLIENTNODALAFLAG, CENAS_NR) VALUES (:P, :K, :C, :A, :F, :NO, :LIDZ, "
                          ":KN, :NR)"));
    db::Query del(c, QStringLiteral("DELETE FROM O_SPECCENAS WHERE ") + atslega);
    const auto atslegas = [](db::Query& q, const db::Params& p) {
        std::vector<qint64> r;
        q.close();
        q.setParams(p);
        for (q.open(); !q.eof(); q.next())
            r.push_back(q.field(0).asInt64());
        return r;
    };
    return importetRindas(c, lapa, z, [&](const LapasRinda& l, qint64 p) {
        const qint64 isKlient = qint64(l.skaitlis("ISKLIENT"));
        const qint64 grupa = qint64(l.skaitlis("ISKLGRUPA"));
        if (p < 1 || (isKlient < 1 && grupa < 1)) return false;
        const double vertiba = l.skaitlis("ATLAIDE_CENA");
        const int flag = int(l.skaitlis("FLAG"));
        const int kn = int(l.skaitlis("KLIENTNODALAFLAG", 1));
        const std::vector<qint64> merki = isKlient < 1 ? atslegas(grupas, {{"G", grupa}})
                                          : kn == 1    ? atslegas(klients, {{"K", isKlient}})
                                                       : atslegas(nodala, {{"K", isKlient}});
        db::Params a{{"P", p},
                     {"F", flag},
                     {"NO", QDateTime(l.datums("DAT_NO", QDate(1900, 1, 1)), QTime(0, 0))},
                     {"LIDZ", QDateTime(l.datums("DAT_LIDZ", QDate(3000, 12, 31)), QTime(0, 0))},
                     {"KN", kn},
                     {"NR", int(l.skaitlis("CENAS_NR", 1))}};
        for (qint64 k : merki) {
            a.set(QStringLiteral("K"), k);
            if (vertiba == 0) {
                del.setParams(a);
                del.exec();
                continue;
            }
            upd.setParams(a);
            upd.setParam(u"C", flag == 1 ? vertiba : 0.0);
            upd.setParam(u"A", flag == 1 ? 0.0 : vertiba);
            upd.exec();
            if (upd.rowsAffected() > 0) continue;
            ins.setParams(a);
            ins.setParam(u"C", flag == 1 ? vertiba : 0.0);
            ins.setParam(u"A", flag == 1 ? 0.0 : vertiba);
            ins.exec();
        }
        return true;
    });
}

QStringList WebKomentaruRindas(const QByteArray& saturs) {
    const std::optional<QStringConverter::Encoding> bom = QStringConverter::encodingForData(saturs);
    QStringDecoder d = bom ? QStringDecoder(*bom) : QStringDecoder("windows-1257");
    QString t = d.decode(saturs);
    if (t.startsWith(QChar(0xFEFF))) t.remove(0, 1);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t.split(QLatin1Char('\n'));
}

int ImportetWebKomentarus(db::Connection& c, const QStringList& rindas) {
    db::Query q(c, QStringLiteral("UPDATE N_KLPREC SET WWW_COMENT = :K WHERE ARTIKULS = :A"));
    int mainitas = 0;
    db::SaveScope save(c);
    for (const QString& r : rindas) {
        const QString artikuls = r.section(QLatin1Char('|'), 0, 0);
        QString komentars = r.section(QLatin1Char('|'), 1, 1);
        if (komentars.startsWith(QLatin1Char('"'))) komentars.remove(0, 1);
        if (komentars.endsWith(QLatin1Char('"'))) komentars.chop(1);
        if (artikuls.isEmpty() || komentars.isEmpty()) continue;
        q.setParams({{"K", komentars}, {"A", artikuls}});
        q.exec();
        mainitas += q.rowsAffected();
    }
    save.commit();
    return mainitas;
}

int ImportetBildes(db::Connection& c, const QString& mape, int bilde, bool tikai7,
                   const std::function<void(const QString& fails, const QString& kluda)>& kluda) {
    const QString kolonna = AttelaKolonna(std::clamp(bilde, 1, 3));
    db::Query q(c, QStringLiteral("UPDATE N_KLPREC SET %1 = :BILDE WHERE ").arg(kolonna) +
                       (tikai7 ? QStringLiteral("ARTIKULS7 = :ARTIKULS7")
                               : QStringLiteral("ARTIKULS = :ARTIKULS OR ARTIKULS7 = :ARTIKULS7")));
    QDir d(mape);
    d.setNameFilters({QStringLiteral("*.jpg")});
    // hidden files are not listed; the name filter takes any letter case
    d.setFilter(QDir::Files | QDir::NoDotAndDotDot);
    int skaits = 0;
    db::SaveScope save(c);
    for (const QFileInfo& f : d.entryInfoList()) {
        // a file marked read-only (its owner may not write it) is passed over, whoever runs the import
        if (!f.isFile() || f.isSymLink() || f.isHidden() ||
            !f.permissions().testFlag(QFileDevice::WriteOwner))
            continue;
        QByteArray dati;
        try {
            dati = AttelsNoFaila(f.filePath());
        } catch (const core::Error& e) {
            if (kluda) kluda(f.fileName(), e.message());
            continue;
        }
        const QString artikuls = f.fileName().left(f.fileName().lastIndexOf(QLatin1Char('.')));
        q.setParam(u"BILDE", dati);
        q.setParam(u"ARTIKULS7", artikuls.left(50));
        if (!tikai7) q.setParam(u"ARTIKULS", artikuls.left(25));
        q.exec();
        ++skaits;
    }
    save.commit();
    return skaits;
}
