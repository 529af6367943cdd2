// The assortment workbench's first page of 15,000 goods against a bare reading the same goods, their
// assortment rows and categories and making the same computed fields, every row's values checked
// equal before timing; and a group recalculation of 5,000 goods by their formulas against bare
// statements doing the same work (read the formulas, write the rounded prices, log the row), the
// prices and log rows each side wrote checked equal first. Three rounds in turn, medians.
// bench_assortment [database]: a missing database is built first; an existing one is reused.
#include "../reportdata/ReportData.h"
#include "Klasifikatori/preces/PardCenuAlgoritmiDati.h"
#include "Klasifikatori/preces/SortimentaAtlase.h"
#include "Klasifikatori/preces/SortimentaVideDati.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include <QApplication>
#include <QDateTime>
#include <cstdio>

namespace {

constexpr int precuSkaits = 20000, grupasPreces = 5000, reizes = 3;

void baAizpildit(db::Connection& c) {
    izpildit(c, QStringLiteral("INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS) VALUES (100, 0, 'Kategorija')"));
    izpildit(c, QStringLiteral("INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS) VALUES (101, 100, 'Grupa')"));
    izpildit(c, QStringLiteral("INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS) VALUES (102, 100, 'Formulas')"));
    izpildit(c,
             QStringLiteral("INSERT INTO N_KLIENT (ISN, GNOS, PIEGADAT) VALUES (100, 'Piegādātājs', 'T')"));
    izpildit(c, QStringLiteral("INSERT INTO N_DEPART (ISN, GNOS, SORTIMENTS) VALUES (100, 'Rīga', 'T')"));
    izpildit(c,
             QStringLiteral("UPDATE N_ISI2 SET SORTIM_SHORT='A' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'B'"));
    izpildit(c,
             QStringLiteral(
                 "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                 "INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, ISPRGRUPA, ISPRKLIENT, NEWIEPCENA, NODOKLIS, "
                 "CENA1ALGORITM, CENA2ALGORITM, CENA1ALGORAPAL, CENA2ALGORAPAL) VALUES (1000 + :I, 'Prece ' "
                 "|| :I, "
                 "'A' || :I, IIF(:I < %2, 102, 101), 100, 1 + MOD(:I, 50), 21, '<JIC>*1.3', '<PCENA1>*1.1', "
                 "2, 2); "
                 "IF (MOD(:I, 3) = 0) THEN INSERT INTO O_SORTIMENTS (FLAG, ISNODALA, ISPRGRUPA_PRECE, VEIDS) "
                 "VALUES (2, 100, 1000 + :I, 'A'); I = I + 1; END END")
                 .arg(precuSkaits)
                 .arg(grupasPreces));
}

// A page row's values as text, in the page's order of fields.
QString rindasTeksts(const QVector<QVariant>& r) {
    QStringList t;
    for (const QVariant& v : r)
        t << (v.isNull()                        ? QStringLiteral("-")
              : v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 4)
                                                : v.toString());
    return t.join(QLatin1Char('|'));
}

// The page bare: the first 15,000 goods by name with the goods card's columns, their group's and
// supplier's, then every assortment row and category name, each row's computed fields made by hand
// (15 kind marks, the department's kind, the category, the comment's first 50 characters, the unit,
// the stop mark).
QStringList lapaBare(db::Connection& c, const QStringList& veidi, qint64 nodala) {
    db::Query q(
        c, QStringLiteral(
               "SELECT FIRST 15000 K.ISN, K.ARTIKULS2, K.ARTIKULS, K.ARTIKULS7, K.ARTIKULS6, K.GNOS, "
               "K.NEWIEPCENA, K.NEWIEPCENA2, K.PARDCENA2, K.PARDCENA3, K.PIECEN3, K.PARDCENA4, K.PIECEN4, "
               "K.PARDCENA5, K.PIECEN5, K.PARDCENA6, K.PIECEN6, K.PARDCENA7, K.PIECEN7, K.PARDCENA9, "
               "K.PARDCENA10, K.PARDCENA11, K.PARDCENA12, K.PARDCENA13, K.PARDCENA14, K.PARDCENA15, "
               "K.PARDCENA16, K.PIECEN12, K.PIECEN13, K.PIECEN14, K.NEWCENA8, K.NEWCENA15, K.NEWCENA16, "
               "P.GNOS, P.IDKODS, G.GNOS, K.ISPRGRUPA, G.ISPARENT, K.SKKASTE, K.MIN_PASUT, P.BONUS_PROC, "
               "K.AKCIJAS_VEIDS_1, K.AKCIJAS_VEIDS_2, K.PASUT_SOLIS, K.ST_PIEG_VEIDS, K.FAKT_PIEG_VEIDS, "
               "K.NEWCENDAT, K.ISPRKLIENT, K.PIEGSK, CAST(SUBSTRING(K.SORTIM_KOMENT FROM 1 FOR 50) AS "
               "VARCHAR(50)), K.EXPSVARI, K.MERVIENIBA, K.LITRAZA, K.NEAKTIVA, K.VALSTS, P.COLOR_IEP_C, "
               "K.LOGISTIKA, K.BONUSS, K.DRN_PROCENTS, K.TRANSPORTS, K.AKCIZNOD, K.APLIMESANA, K.NET_CENA, "
               "K.FIELD3, K.FIELD4, K.FIELD5, K.FIELD6, K.IEVDAT FROM N_KLPREC K JOIN N_PRGRUP G ON G.ISN = "
               "K.ISPRGRUPA JOIN N_KLIENT P ON P.ISN = K.ISPRKLIENT ORDER BY K.GNOS, K.ISN"));
    std::vector<QVector<QVariant>> rindas;
    for (q.open(); !q.eof(); q.next()) {
        QVector<QVariant> r(q.fieldCount());
        for (int i = 0; i < q.fieldCount(); ++i) {
            const db::Value v = q.field(i).value();
            r[i] = v.isNull()       ? QVariant()
                   : v.isInt()      ? QVariant(v.toInt64())
                   : v.isDouble()   ? QVariant(v.toDouble())
                   : v.isDateTime() ? QVariant(v.toDateTime())
                                    : QVariant(v.toString());
        }
        rindas.push_back(std::move(r));
    }
    QHash<qint64, QSet<QString>> precesVeidi;
    QHash<qint64, QString> nodalasVeids;
    db::Query s(c,
                QStringLiteral("SELECT ISPRGRUPA_PRECE, ISNODALA, VEIDS FROM O_SORTIMENTS WHERE FLAG = 2"));
    for (s.open(); !s.eof(); s.next()) {
        precesVeidi[s.field(0).asInt64()].insert(s.field(2).asString());
        if (s.field(1).asInt64() == nodala && !nodalasVeids.contains(s.field(0).asInt64()))
            nodalasVeids.insert(s.field(0).asInt64(), s.field(2).asString());
    }
    QHash<qint64, QString> kategorijas;
    db::Query k(c, QStringLiteral("SELECT ISN, GNOS FROM N_PRGRUP"));
    for (k.open(); !k.eof(); k.next())
        kategorijas.insert(k.field(0).asInt64(), k.field(1).asString());
    QStringList out;
    for (QVector<QVariant>& r : rindas) {
        const qint64 prece = r[0].toLongLong();
        for (int i = 0; i < 15; ++i)
            r << (i < veidi.size() && precesVeidi.value(prece).contains(veidi[i]) ? QStringLiteral("X")
                                                                                  : QString());
        r << nodalasVeids.value(prece) << kategorijas.value(r[37].toLongLong()) << r[49].toString().left(50)
          << (r[50].toString() == QLatin1String("T") ? r[51].toString() : QStringLiteral("GAB"))
          << (r[53].toString() == QLatin1String("T") ? QStringLiteral("STOP") : QString());
        out << rindasTeksts(r);
    }
    return out;
}

// The group's prices and the recalculation's log rows, for the two sides' comparison.
QStringList grupasCenas(db::Connection& c) {
    return rinduTeksti(c,
                       QStringLiteral("SELECT ISN, PARDCENA1, PARDCENA2 FROM N_KLPREC WHERE ISPRGRUPA = 102 "
                                      "ORDER BY ISN")) +
           rinduTeksti(c, QStringLiteral("SELECT TAUSTINS, IEVKODS, CAST(DATUMS AS DATE), NUMURS, BAZE, "
                                         "ISN_BAZE, ISPRECE FROM O_OPERACIJAS WHERE TAUSTINS = 'CENU ALG.' "
                                         "ORDER BY ISPRECE"));
}

void atdotGrupasCenas(db::Connection& c) {
    atskaisuDati::izpilditSaglabajot(
        c, QStringLiteral("UPDATE N_KLPREC SET PARDCENA1 = NULL, PARDCENA2 = NULL WHERE ISPRGRUPA = 102"));
    atskaisuDati::izpilditSaglabajot(c,
                                     QStringLiteral("DELETE FROM O_OPERACIJAS WHERE TAUSTINS = 'CENU ALG.'"));
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("sortiments.fdb"), &baAizpildit);
        dm.d.LietotajaVards = QStringLiteral("BENCH");
        db::Connection& c = dm.c();

        SortimentaVidesParametri p;
        p.veidi = {QStringLiteral("A"), QStringLiteral("B")};
        p.nodalas = {100};
        // each side once, untimed: every row and value of the page
        QStringList musuLapa;
        for (const auto& r : IeladetSortimentaLapu(c, p).rindas)
            musuLapa << rindasTeksts(r);
        salidzinatRindas("workbench page", musuLapa, lapaBare(c, p.veidi, 100));
        std::printf("workbench page: %lld goods, every value equal to the bare's\n", qint64(musuLapa.size()));
        atskaisuDati::rinda("bench_assortment", "workbench page of 15,000 goods",
                            laiki(
                                reizes, [&] { (void)IeladetSortimentaLapu(c, p); },
                                [&] { (void)lapaBare(c, p.veidi, 100); }));

        const auto musu = [&] {
            db::SaveScope s(c);
            ParrekinatPecAlgoritmiem(c, dm.d.LietotajaDati(), AlgoritmuApjoms::Grupa, 102,
                                     AlgoritmuCena::Cenas);
            s.commit();
        };
        const auto bare = [&] {
            db::SaveScope s(c);
            db::Query preces(c, QStringLiteral("SELECT ISN, GNOS FROM N_KLPREC WHERE ISPRGRUPA=102"));
            db::Query formulas(
                c, QStringLiteral("SELECT NEWIEPCENA, CENA1ALGORITM, CENA2ALGORITM, CENA1ALGORAPAL, "
                                  "CENA2ALGORAPAL FROM N_KLPREC WHERE ISN=:I"));
            db::Query cena(c,
                           QStringLiteral("UPDATE N_KLPREC SET PARDCENA1=:C1, PARDCENA2=:C2 WHERE ISN=:I"));
            db::Query zurnals(c,
                              QStringLiteral("INSERT INTO O_OPERACIJAS (TAUSTINS, IEVKODS, IEVDAT, DATUMS, "
                                             "NUMURS, BAZE, ISN_BAZE, ISPRECE) VALUES ('CENU ALG.', 'BENCH', "
                                             ":T, :D, :N, 'N_KLPREC', :I, :I)"));
            // <JIC>: the newest contract price in force, else the card's purchase price
            db::Query jic(c, QStringLiteral("SELECT FIRST 1 ISN, CENA_1 FROM O_SPECCENAS WHERE FLAG = 4 AND "
                                            "ISPRECE = :P AND DAT_NO < :D ORDER BY DAT_NO DESC"));
            const QDate sodien = QDate::currentDate();
            for (preces.open(); !preces.eof(); preces.next()) {
                const qint64 isn = preces.field(0).asInt64();
                formulas.setParam(u"I", isn);
                formulas.open();
                jic.setParams({{"P", isn}, {"D", sodien.addDays(1)}});
                jic.open();
                const double iepirkums = jic.eof() || jic.field(0).asInt() < 1 ? formulas.field(0).asDouble()
                                                                               : jic.field(1).asDouble();
                jic.close();
                // the data set's two formulas, <JIC>*1.3 and <PCENA1>*1.1, each rounded to its digits
                const double c1 = core::roundHalfEven(iepirkums * 1.3, formulas.field(3).asInt());
                const double c2 = core::roundHalfEven(c1 * 1.1, formulas.field(4).asInt());
                formulas.close();
                cena.setParams({{"C1", c1}, {"C2", c2}, {"I", isn}});
                cena.exec();
                zurnals.setParams({{"T", QDateTime::currentDateTime()},
                                   {"D", sodien},
                                   {"N", preces.field(1).asString().left(15)},
                                   {"I", isn}});
                zurnals.exec();
            }
            s.commit();
        };
        // each side once from no prices and no log rows, untimed: the prices and log rows compared
        atdotGrupasCenas(c);
        musu();
        const QStringList musuCenas = grupasCenas(c);
        atdotGrupasCenas(c);
        bare();
        salidzinatRindas("group recalculation", musuCenas, grupasCenas(c));
        std::printf("group recalculation: %d goods, prices and log rows equal to the bare's\n", grupasPreces);
        atskaisuDati::rinda("bench_assortment", "group recalculation of 5,000 goods",
                            laiki(reizes, musu, bare));
    });
}
