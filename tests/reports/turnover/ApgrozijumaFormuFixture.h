#pragma once
#include "common/output/AtskaitesForma.h"
#include "common/output/Excelexport.h"
#include "platform/office/SheetReader.h"
#include "tests/reports/AtskaisuFixture.h"

// The warehouse in March 2024 on top of the common sales and return: February's act (bread 10,
// water 20), water and wood received, bread sent to the shop, and an act on the period's last day
// counting only deposit bottles.
class ApgrozijumaFormuTests : public AtskaisuTests {
protected:
    void SetUp() override {
        AtskaisuTests::SetUp();
        DokumentuIzvade::AtskaisuKatalogs = dir.path();
        {
            db::SaveScope save(z.conn());
            const qint64 grupa =
                ins("INSERT INTO N_PRGRUP (GNOS, GRUPKOD) VALUES ('Pārtika', 'P1') RETURNING ISN");
            exec(QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA = %1, NODOKLIS = 21").arg(grupa));
            exec(QStringLiteral("UPDATE N_KLPREC SET ISPRKLIENT = %1, BRUTOSVARS = 0.5 WHERE ISN = %2")
                     .arg(klients)
                     .arg(maize));
            exec(QStringLiteral("UPDATE N_KLPREC SET LITRAZA = 0.5 WHERE ISN = %1").arg(udens));
            aktsFebruaris = akts("20.02.2024", "F", {{maize, 10}, {udens, 20}});
            akts("31.03.2024", "F", {{tara, 4}});
            sanemsana("05.03.2024", udens, 10);
            sanemsana("06.03.2024", koks, 2, 2.00, 3.00);
            const qint64 parv =
                ins(QStringLiteral("INSERT INTO O_PARPAV (DATUMS, ISNODALANO, ISNODALAUZ, "
                                   "NELEGALIZ) VALUES ('20.03.2024', %1, %2, 'F') RETURNING ISN")
                        .arg(nodala)
                        .arg(veikals));
            exec(QStringLiteral(
                     "INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA, PARD_CENA, NODOKLIS) "
                     "VALUES (%1, %2, 3, 1.20, 2.00, 21)")
                     .arg(parv)
                     .arg(maize));
            akcija(nodala, 1, maize, "01.03.2024", "31.03.2024");
            save.commit();
        }
    }
    void TearDown() override {
        DokumentuIzvade::AtskaisuKatalogs.clear();
        z.dati.NERADITIEPCENU = false;
    }
    // The spreadsheet `fails` of the report folder: its rows, its field names into `lauki`.
    QVector<QVector<QVariant>> lapa(const char* fails, QStringList* lauki) {
        QVector<office::SheetTable> lapas;
        EXPECT_TRUE(office::SheetReader::read(dir.file(QString::fromLatin1(fails)), lapas));
        if (lapas.isEmpty()) return {};
        *lauki = lapas[0].fieldNames;
        return lapas[0].rows;
    }
    // The warehouse alone, on the three department columns.
    void noliktava(TAtskaitesForma& f) {
        f.UzstaditNosacijumu("NodalasWhere", db::Condition().add("ISNODALA", db::Op::Equal, {nodala}));
        f.UzstaditNosacijumu("NodalaNoWhere", db::Condition().add("ISNODALANO", db::Op::Equal, {nodala}));
        f.UzstaditNosacijumu("NodalaUzWhere", db::Condition().add("ISNODALAUZ", db::Op::Equal, {nodala}));
    }
    // The printed texts of one element, line by line.
    static QStringList kol(const rep::Document& d, const char* element) {
        return textsOf(d, QString::fromLatin1(element));
    }

    qint64 aktsFebruaris = 0;
};
