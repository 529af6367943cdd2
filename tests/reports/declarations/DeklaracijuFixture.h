#pragma once
#include "tests/reports/AtskaisuFixture.h"

#include "common/output/Excelexport.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"

// The report database with what the declarations need beyond it: two EU suppliers (a German one
// invoicing in euros, a Lithuanian one in zlotys at the waybill's rate), goods with KN codes, origins
// and net masses (bread without one, its quantity column switched off), March receipts around 150 EUR,
// a sale to two Lithuanian buyers of different VAT numbers with an early-payment percent, a return to
// the German supplier and one from a buyer; a firm name with "&", "<" and a letter outside code page
// 1257, and a filler of three words.
class DeklaracijuTests : public AtskaisuTests {
protected:
    void SetUp() override {
        AtskaisuTests::SetUp();
        DokumentuIzvade::AtskaisuKatalogs = dir.path();
        db::SaveScope save(z.conn());
        exec("UPDATE N_ISI SET ISIORGNOS = 'SIA Zovade & <Partneri> Ж', ISIORGTEL = '67000000', "
             "ISIORGFAKSS = '67000001', ISIFROM_ADRESS = 'birojs@zovade.lv'");
        exec("UPDATE N_ISI2 SET ISIGNOS_GRAMATV = 'Anna Marija Ozola', VADITAJS = 'Jānis Ozols', "
             "INTRASTAT_HOSTS = 'aptauja.example.lv'");
        vacija = ins("INSERT INTO N_KLIENT (GNOS, VALSTS, VALSTS_KODS, PVNKODS) VALUES ('Lieferant GmbH', "
                     "'Vācija', 'DE', 'DE123') RETURNING ISN");
        lietuva = ins("INSERT INTO N_KLIENT (GNOS, VALSTS, VALSTS_KODS, PVNKODS) VALUES ('UAB Tiekėjas', "
                      "'Lietuva', 'LT', 'LT100') RETURNING ISN");
        pircejsLT = ins("INSERT INTO N_KLIENT (GNOS, VALSTS, VALSTS_KODS, PVNKODS) VALUES ('UAB Pirkėjas', "
                        "'Lietuva', 'LT', 'LT200') RETURNING ISN");
        exec(
            QStringLiteral("UPDATE N_KLPREC SET KN_KODS = '22011011', VALSTS = 'Vācija', VALSTS_KODS = 'DE', "
                           "NETTO = 0.5, INTRASTAT_C = NULL, INTRASTAT_D = NULL WHERE ISN = %1")
                .arg(udens));
        exec(QStringLiteral(
                 "UPDATE N_KLPREC SET KN_KODS = '19059080', VALSTS = 'Lietuva', VALSTS_KODS = 'LT', "
                 "NETTO = NULL, INTRASTAT_C = NULL, INTRASTAT_D = '-' WHERE ISN = %1")
                 .arg(maize));
        vins = prece("Vīns & <Sārtais>", "V-1", "", "l", 0, "F");
        exec(QStringLiteral(
                 "UPDATE N_KLPREC SET KN_KODS = '22042110', VALSTS = 'Francija', VALSTS_KODS = 'FR', "
                 "NETTO = 1.2, INTRASTAT_C = '-' WHERE ISN = %1")
                 .arg(vins));

        // euros from Germany: water and wine on one waybill, wine again on another kind of transaction
        const qint64 de1 = sanemts("05.03.2024", vacija, "11", "3", "DAP", "EUR", 1);
        sanemtaRinda(de1, udens, 100, 1.2396, 0, 5.00);
        sanemtaRinda(de1, vins, 20, 6.20, -10, 0);
        const qint64 de2 = sanemts("20.03.2024", vacija, "12", "3", "DAP", "EUR", 1);
        sanemtaRinda(de2, vins, 5, 6.20, 0, 0);
        // zlotys from Lithuania at the waybill's rate, priced in euros on the line
        const qint64 lt = sanemts("11.03.2024", lietuva, "11", "3", "FCA", "PLN", 0.23);
        sanemtaRinda(lt, maize, 60, 2.066, 0, 0);
        sanemtaRinda(lt, udens, 40, 1.00, 0, 0);
        // a line at no price is not declared
        sanemtaRinda(lt, vins, 3, 0, 0, 0);
        // after the period
        sanemtaRinda(sanemts("01.04.2024", vacija, "11", "3", "DAP", "EUR", 1), udens, 7, 1.0, 0, 0);

        // sold to Lithuania: two buyers of one country, one line with an early-payment percent of -2
        pzLT1 = pavadzime("14.03.2024", nodala, pircejsLT, "F");
        izrakstitaRinda(pzLT1, udens, 50, 2.00, -2);
        izrakstitaRinda(pzLT1, vins, 4, 10.00, 0);
        exec(
            QStringLiteral("UPDATE O_PAVOUT SET INTRA_DARV = '11', INTRA_TRANSP = '3', INTRA_PIEGADE = 'DAP' "
                           "WHERE ISN = %1")
                .arg(pzLT1));
        pzLT2 = pavadzime("18.03.2024", nodala, lietuva, "F");
        izrakstitaRinda(pzLT2, udens, 10, 2.00, 0);
        exec(
            QStringLiteral("UPDATE O_PAVOUT SET INTRA_DARV = '11', INTRA_TRANSP = '3', INTRA_PIEGADE = 'DAP' "
                           "WHERE ISN = %1")
                .arg(pzLT2));

        // back to the German supplier, with its own transport and terms
        const qint64 atpakal =
            ins(QStringLiteral(
                    "INSERT INTO O_ATGPAV (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA, FROM_WHAT, INTRA_DARV, "
                    "INTRA_TRANSP, INTRA_PIEGADE) VALUES ('22.03.2024', 'A-2', %1, %2, 1, '11', '4', "
                    "'EXW') RETURNING ISN")
                    .arg(vacija)
                    .arg(nodala));
        exec(QStringLiteral(
                 "INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, CENA, IEP_CENA, NODOKLIS, PIECENOJ) "
                 "VALUES (%1, %2, 2, 6.20, 6.20, 0, 0)")
                 .arg(atpakal)
                 .arg(vins));
        save.commit();
    }
    void TearDown() override {
        DokumentuIzvade::AtskaisuKatalogs.clear();
        AtskaisuTests::TearDown();
    }

    qint64 sanemts(const char* datums, qint64 kl, const char* darijums, const char* transports,
                   const char* piegade, const char* valuta, double kurss) {
        m_valuta = QString::fromLatin1(valuta);
        m_kurss = kurss;
        return ins(
            QStringLiteral("INSERT INTO O_PAVADZ (ISNODALA, ISKLIENT, NR_PAVADZ, DAT_PAVADZ, DAT_SANEM, "
                           "NELEGALIZ, INTRA_DARV, INTRA_TRANSP, INTRA_PIEGADE) VALUES "
                           "(%1, %2, 'E-%3', '%4', '%4', 'F', '%5', '%6', '%7') RETURNING ISN")
                .arg(nodala)
                .arg(kl)
                .arg(++m_nr)
                .arg(QString::fromLatin1(datums), QString::fromLatin1(darijums),
                     QString::fromLatin1(transports), QString::fromLatin1(piegade)));
    }
    void sanemtaRinda(qint64 pz, qint64 prece, double daudzums, double cena, double atlaide, double citas) {
        db::Query q(
            z.conn(),
            QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS, "
                           "CITASIZM_TAJA_SK, CENA_PAP3, VALUTA, VAL_KURSS) VALUES (:PZ, :P, :D, :C, :A, 21, "
                           ":CI, 1, :V, :K)"));
        // the line of a waybill carries the currency and rate of the waybill just written
        q.setParam(u"V", m_valuta);
        q.setParam(u"K", m_kurss);
        q.setParam(u"PZ", pz);
        q.setParam(u"P", prece);
        q.setParam(u"D", daudzums);
        q.setParam(u"C", cena);
        q.setParam(u"A", atlaide);
        q.setParam(u"CI", citas);
        q.exec();
    }
    void izrakstitaRinda(qint64 pz, qint64 prece, double daudzums, double cena, double skonto) {
        db::Query q(
            z.conn(),
            QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, IEP_CENA, NODOKLIS, "
                           "PIECENOJ, SKONTO_ATL) VALUES (:PZ, :P, :D, :C, 1, 0, 0, :S)"));
        q.setParam(u"PZ", pz);
        q.setParam(u"P", prece);
        q.setParam(u"D", daudzums);
        q.setParam(u"C", cena);
        q.setParam(u"S", skonto == 0 ? db::Value() : db::Value(skonto));
        q.exec();
    }

    testlib::TempDir dir;
    qint64 vacija = 0, lietuva = 0, pircejsLT = 0, vins = 0, pzLT1 = 0, pzLT2 = 0;

private:
    int m_nr = 0;
    QString m_valuta;
    double m_kurss = 1;
};
