#pragma once
#include "tests/reports/AtskaisuFixture.h"

#include "common/output/Excelexport.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/office/SheetReader.h"
#include "platform/report/Report.h"

#include <QDateTime>

// The report database with what the waybill registers need beyond it: two client groups, a client
// without a group and a second client of one name, March waybills with lines at every VAT rate group
// (and one outside them), discounts and early-payment percents, payments of two kinds, a waybill in
// dollars, returns to a supplier and from a buyer.
class PavadzimjuDatiTests : public AtskaisuTests {
protected:
    void SetUp() override {
        AtskaisuTests::SetUp();
        DokumentuIzvade::AtskaisuKatalogs = dir.path();
        db::SaveScope save(z.conn());
        veikali = ins("INSERT INTO N_KLGRUP (GNOS) VALUES ('Veikali') RETURNING ISN");
        kafejnicas = ins("INSERT INTO N_KLGRUP (GNOS) VALUES ('Kafejnīcas') RETURNING ISN");
        exec(QStringLiteral(
                 "UPDATE N_KLIENT SET ISKLGRUPA = %1, REGNR = '40003', IDKODS = 'PIRC', BONUS_PROC = 2 "
                 "WHERE ISN = %2")
                 .arg(veikali)
                 .arg(pircejs));
        vardaBralis =
            ins(QStringLiteral("INSERT INTO N_KLIENT (GNOS, ISKLGRUPA, REGNR) VALUES ('SIA Pircējs', "
                               "%1, '40004') RETURNING ISN")
                    .arg(kafejnicas));
        parskaitijums = ins("INSERT INTO O_APMKONTI (NOSAUKUMS, LIGUMA_NR) VALUES ('Pārskaitījums', 'FL-1') "
                            "RETURNING ISN");
        skaidra = ins("INSERT INTO O_APMKONTI (NOSAUKUMS) VALUES ('Skaidrā naudā') RETURNING ISN");

        // standard, reduced and zero rate lines, one with a discount and one with an early-payment percent
        pzJaukta = pavadzime("12.03.2024", nodala, pircejs, "F");
        rinda(pzJaukta, udens, 10, 1.00, 0.60);
        rinda(pzJaukta, maize, 3, 2.00, 1.20, 12);
        rinda(pzJaukta, koks, 1, 50.00, 40.00, 0);
        exec(QStringLiteral("UPDATE O_PRCOUT SET PIECENOJ = -10 WHERE ISPAVOUT = %1 AND ISPRECE = %2")
                 .arg(pzJaukta)
                 .arg(udens));
        exec(QStringLiteral("UPDATE O_PRCOUT SET SKONTO_ATL = -2 WHERE ISPAVOUT = %1 AND ISPRECE = %2")
                 .arg(pzJaukta)
                 .arg(maize));
        // standard and reduced, no zero rate
        pzBezNulles = pavadzime("14.03.2024", veikals, vardaBralis, "F");
        rinda(pzBezNulles, udens, 4, 1.00, 0.60);
        rinda(pzBezNulles, maize, 1, 2.00, 1.20, 12);
        // a rate outside the groups
        pzArpus = pavadzime("20.03.2024", nodala, vardaBralis, "F");
        rinda(pzArpus, maize, 2, 2.00, 1.20, 9);
        // in dollars with a stored rate
        pzValuta = pavadzime("22.03.2024", nodala, klients, "F");
        rinda(pzValuta, udens, 10, 1.10, 0.60);
        exec(QStringLiteral("UPDATE O_PAVOUT SET PAVADZ_VAL = 'USD', VAL_KURSS = 1.1 WHERE ISN = %1")
                 .arg(pzValuta));

        // payments on the waybills: the approved one paid in full by transfer, the mixed one in part in cash
        exec(QStringLiteral(
                 "UPDATE O_PAVOUT SET ISAPMAKSVEIDS = %1, APMAKS_SUM = KOPSUMMA, APMAKS_DOK = 'MU-1', "
                 "APMAKS_DAT = '18.03.2024', APM_LIDZ = '25.03.2024', PZ_SERIJA = 'AA' WHERE ISN = %2")
                 .arg(parskaitijums)
                 .arg(pzApstiprinata));
        exec(QStringLiteral("UPDATE O_PAVOUT SET ISAPMAKSVEIDS = %1, APMAKS_SUM = 20, APMAKS_DOK = 'K-5', "
                            "APMAKS_DAT = '19.03.2024', ATGPRECSUM = 5, PZ_SERIJA = 'AA' WHERE ISN = %2")
                 .arg(skaidra)
                 .arg(pzJaukta));
        exec(QStringLiteral("UPDATE O_PAVOUT SET ISAPMAKSVEIDS = %1, PZ_SERIJA = 'BB' WHERE ISN IN (%2, %3)")
                 .arg(parskaitijums)
                 .arg(pzBezNulles)
                 .arg(pzArpus));

        // a return to the supplier in March
        atgrPiegadatajam =
            ins(QStringLiteral(
                    "INSERT INTO O_ATGPAV (DATUMS, NR_PAVADZ, PZ_SERIJA, ISKLIENT, ISNODALA, FROM_WHAT, "
                    "NELEGALIZ) VALUES ('16.03.2024', 'R-1', 'AA', %1, %2, 1, 'T') RETURNING ISN")
                    .arg(klients)
                    .arg(nodala));
        exec(QStringLiteral("INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, CENA, IEP_CENA, NODOKLIS) "
                            "VALUES (%1, %2, 2, 1.20, 1.20, 21)")
                 .arg(atgrPiegadatajam)
                 .arg(udens));
        save.commit();
    }
    void TearDown() override {
        z.dati.NERADITIEPCENU = false;
        z.dati.NERIEPCENUIEZIM = false;
        DokumentuIzvade::AtskaisuKatalogs.clear();
        AtskaisuTests::TearDown();
    }
    static void pulkstenis(rep::Report& r) {
        r.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
    }
    // The title band's selection texts as a hub with nothing chosen hands them.
    template <class F> static void atlasesTeksti(F& f) {
        for (const char* e :
             {"NodaluAtlase", "KlientuGrupuAtlase", "KlientuAtlase", "KlStrukturvAtlase", "AgentuAtlase"})
            f.UzstaditAtlasesTekstu(QString::fromLatin1(e), QString());
        if (f.QuickRep1.element(QStringLiteral("ApmVeiduAtlase")))
            f.UzstaditAtlasesTekstu(QStringLiteral("ApmVeiduAtlase"),
                                    QStringLiteral("Ar visiem apmaksas veidiem"));
    }
    // The first sheet of a workbook the report folder holds.
    office::SheetTable lapa(const QString& fails) {
        office::SheetTable t;
        QString kluda;
        EXPECT_TRUE(office::SheetReader::readSheet(dir.file(fails), {}, t, &kluda)) << kluda.toStdString();
        return t;
    }
    // The March waybills, in date and number order.
    std::vector<qint64> marta() {
        std::vector<qint64> v;
        db::Query q(z.conn(), QStringLiteral("SELECT ISN FROM O_PAVOUT WHERE DATUMS BETWEEN '01.03.2024' AND "
                                             "'31.03.2024' ORDER BY DATUMS, NR_PAVADZ"));
        for (q.open(); !q.eof(); q.next())
            v.push_back(q.field(0).asInt64());
        return v;
    }

    qint64 veikali = 0, kafejnicas = 0, vardaBralis = 0, parskaitijums = 0, skaidra = 0;
    qint64 pzJaukta = 0, pzBezNulles = 0, pzArpus = 0, pzValuta = 0, atgrPiegadatajam = 0;
};
