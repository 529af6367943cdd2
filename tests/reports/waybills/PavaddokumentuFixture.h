/*
 * Adds receiving waybills and one transfer between departments to the database the base fixture
 * has filled, and keeps the ids its tests need. Each document header is inserted first and its id
 * handed on to the lines, because a line points to its header. All of it goes through one save
 * scope, committed as the last step.
 */
#pragma once
#include "tests/reports/waybills/PavadzimjuDatiFixture.h"

// The waybill data with what the journal of accompanying documents and the text file read beyond it:
// a March receiving waybill with lines at two VAT rates, other costs and packaging and an internal
// number with blanks around it, one in dollars with two currency lines, one already exported and one
// outside the period, and a transfer between the two departments.
class PavaddokumentuTests : public PavadzimjuDatiTests {
protected:
    void SetUp() override {
        PavadzimjuDatiTests::SetUp();
        // The base SetUp has to come first: the ids of the departments, clients and goods used
        // below are set there.
        db::SaveScope save(z.conn());
        // The text file ends its lines with the department code, so a test can tell the
        // departments apart, as in |C2|0.00| for veikals.
        exec(QStringLiteral("UPDATE N_DEPART SET KODS = 'R1' WHERE ISN = %1").arg(nodala));
        exec(QStringLiteral("UPDATE N_DEPART SET KODS = 'C2' WHERE ISN = %1").arg(veikals));
        // The inner quotes belong to the SQL literal, so 77 is stored with a blank on either side;
        // the text file is expected to show |77|.
        sanDivasLikmes = sanemsana("05.03.2024", "S-10", "' 77 '", "NULL");
        sanRinda(sanDivasLikmes, udens, 10, 0.50, 21, 0.80, "EUR");
        sanRinda(sanDivasLikmes, maize, 4, 1.25, 12, 2.00, "EUR");
        exec(QStringLiteral(
                 "UPDATE O_PAVADZ SET CITAS_IZM = 3, CITAS_18 = 0.63, TARA_IZM = 1.5, TARAS_18 = "
                 "0.5, DABAS_RES = 0.40, AKCIZ_NOD = 1.10, APM_LIDZ = '20.03.2024', PZ_SERIJA = 'SA' "
                 "WHERE ISN = %1")
                 .arg(sanDivasLikmes));
        // The export mark is empty here, NULL above and 'T' below, so an unexported document is
        // covered in both forms.
        sanValuta = sanemsana("07.03.2024", "S-11", "'78'", "''");
        sanRinda(sanValuta, udens, 2, 1.00, 21, 1.50, "USD");
        sanRinda(sanValuta, maize, 1, 1.00, 21, 2.00, "USD");
        sanEksportets = sanemsana("08.03.2024", "S-12", "'79'", "'T'");
        sanRinda(sanEksportets, udens, 1, 1.00, 21, 1.50, "EUR");
        sanRinda(sanemsana("02.04.2024", "S-13", "'80'", "NULL"), udens, 1, 1.00, 21, 1.50, "EUR");
        // The stored sums agree with the line below: 10 × 2.00 = 20, 21 % of it is 4.2, together
        // 24.2.
        parvietojums =
            ins(QStringLiteral("INSERT INTO O_PARPAV (DATUMS, NR_PAVADZ, ISNODALANO, ISNODALAUZ, KOPSUMMA, "
                               "BEZPVNSUMMA, PVNSUMMA, IEPBEZPVNSUMMA, IEPPVNSUMMA) VALUES ('18.03.2024', "
                               "'T-1', %1, %2, 24.2, 20, 4.2, 12, 2.52) RETURNING ISN")
                    .arg(nodala)
                    .arg(veikals));
        exec(QStringLiteral("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA, NODOKLIS, PARD_CENA) "
                            "VALUES (%1, %2, 10, 2.00, 21, 3.00)")
                 .arg(parvietojums)
                 .arg(udens));
        save.commit();
    }

    // One date fills both DAT_PAVADZ and DAT_SANEM. The last two arguments enter the SQL as they
    // are, so the caller passes a quoted literal or NULL.
    qint64 sanemsana(const char* datums, const char* nr, const char* iekseis, const char* eksports) {
        return ins(
            QStringLiteral("INSERT INTO O_PAVADZ (ISNODALA, ISKLIENT, NR_PAVADZ, DAT_PAVADZ, DAT_SANEM, "
                           "INTERPAVNR, QUIVO_EXPORT, NELEGALIZ) VALUES (%1, %2, '%3', '%4', '%4', %5, "
                           "%6, 'F') RETURNING ISN")
                .arg(nodala)
                .arg(klients)
                .arg(QString::fromLatin1(nr), QString::fromLatin1(datums), QString::fromLatin1(iekseis),
                     QString::fromLatin1(eksports)));
    }
    // The discount is fixed at 0, and the currency is quoted here, unlike the raw arguments of
    // sanemsana.
    void sanRinda(qint64 pz, qint64 prece, double daudzums, double cena, double nodoklis, double pardCena,
                  const char* valuta) {
        exec(QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS, "
                            "PARD_CENA, VALUTA) VALUES (%1, %2, %3, %4, 0, %5, %6, '%7')")
                 .arg(pz)
                 .arg(prece)
                 .arg(daudzums)
                 .arg(cena)
                 .arg(nodoklis)
                 .arg(pardCena)
                 .arg(QString::fromLatin1(valuta)));
    }

    qint64 sanDivasLikmes = 0, sanValuta = 0, sanEksportets = 0, parvietojums = 0;
};
