/*
 * Checks the write-off act of TPrNorakstAktsIzrakst: its texts from the settings, its title and
 * its sums. SetUp turns a standard waybill into one with a comment, a padded number and purchase
 * prices, and sagatavot() prints it with a fixed clock. The settings are read from the database
 * during the run, so a test updates N_ISI before calling sagatavot().
 */
#include "tests/documents/izrakstisana/druka/IzrDrukasTesti.h"

#include "documents/izrakstisana/druka/PrNorakstAktsIzrakstForm.h"

namespace {

class NorakstAktsTests : public IzrPavTests {
protected:
    void SetUp() override {
        IzrPavTests::SetUp();
        pz = parasta(QStringLiteral(", KOMENTARS"), QStringLiteral(", 'Bojātas preces'"));
        // The blanks around the number are there so that the title can show it trimmed: "Nr.
        // 17-05.03.2024".
        exec(QStringLiteral("UPDATE O_PAVOUT SET NR_PAVADZ=' 17 ' WHERE ISN=%1").arg(pz));
        // purchase prices differ from the sale prices
        exec(QStringLiteral("UPDATE O_PRCOUT SET IEP_CENA=0.25 WHERE ISPRECE=%1").arg(udens));
        // The updates select lines by goods item, not by waybill, so they change every line of
        // that item in the database.
        exec(QStringLiteral("UPDATE O_PRCOUT SET IEP_CENA=0.8 WHERE ISPRECE=%1").arg(maize));
        exec(QStringLiteral("UPDATE O_PRCOUT SET IEP_CENA=0.05 WHERE ISPRECE=%1").arg(tara));
    }
    rep::Document sagatavot() {
        TPrNorakstAktsIzrakst* f = izrForma<TPrNorakstAktsIzrakst>();
        f->PavadzISN = int(pz);
        // The act prints the time of the run in QRSysData1. A fixed clock keeps that text, and
        // with it the golden dumps, the same on every run.
        f->QuickRep1.clock = [] { return QDateTime(QDate(2024, 3, 6), QTime(8, 30)); };
        return f->QuickRep1.prepare();
    }
    qint64 pz = 0;
};

// Empty settings leave the underscored lines for handwriting; set ones replace them and hide the second
// approval rule and the standard commission band.
TEST_F(NorakstAktsTests, SettingsTextsSetAndEmpty) {
    // nullptr means the setting is NULL in the database. Each row sets either all three texts or
    // none, and has its own golden dump.
    const struct {
        const char* sastavs;
        const char* galva;
        const char* komisija;
        const char* dump;
    } cases[] = {
        {nullptr, nullptr, nullptr, "norakst_akts.dump"},
        {"J. Kalns, A. Ozola", "Apstiprinu: valdes loceklis J. Kalns", "Komisija: J. Kalns, A. Ozola",
         "norakst_akts_iestatijumi.dump"},
    };
    for (const auto& c : cases) {
        // NULL has to go into the statement as a bare keyword; quoted, it would be a text and the
        // setting would no longer be empty.
        auto v = [](const char* t) {
            return t ? db::sqlQuote(QString::fromUtf8(t)) : QStringLiteral("NULL");
        };
        // The three texts go through a single arg() call, so a "%1" inside one of them would not
        // be taken for a placeholder.
        exec(QStringLiteral("UPDATE N_ISI SET ISINORAKTSASTAVS=%1, ISINORAKTHEAD=%2, ISINORAKTKOMISIJA=%3")
                 .arg(v(c.sastavs), v(c.galva), v(c.komisija)));
        const rep::Document d = sagatavot();
        EXPECT_TRUE(
            testlib::matchesGolden(rep::dump(d), QStringLiteral("tests/documents/izrakstisana/druka/") +
                                                     QString::fromLatin1(c.dump)));
        const bool iestatits = c.sastavs != nullptr;
        EXPECT_EQ(teksts(d, "lbSastavs"), iestatits ? QString::fromUtf8(c.sastavs) : QStringLiteral("<nav>"));
        // Both sides are yes/no values: the band must print exactly when the settings are empty.
        EXPECT_EQ(teksts(d, "lbKomisija") != QLatin1String("<nav>"), !iestatits);
        EXPECT_EQ(teksts(d, "lbApstiprinu2") != QLatin1String("<nav>"), !iestatits);
        EXPECT_TRUE(
            teksts(d, "lbApstiprinu").startsWith(iestatits ? "Apstiprinu: valdes" : "Apstiprinu : ___"));
        EXPECT_TRUE(
            teksts(d, "lbKomisijaParaksts").startsWith(iestatits ? "Komisija: J. Kalns" : "Komisija : ___"));
    }
}

// Title from the trimmed number and the date; sums at purchase prices, not the sale prices.
TEST_F(NorakstAktsTests, TitleAndSumsAtPurchasePrices) {
    const rep::Document d = sagatavot();
    // Sums are quantity times purchase price: 20 x 0.25 = 5.00, 2 x 0.80 = 1.60 and 10 x 0.05 =
    // 0.50, together 7.10 for 32 units.
    const struct {
        const char* element;
        const char* text;
    } cases[] = {
        {"lbVirsraksts", "AKTS PAR PREČU NORAKSTĪŠANU Nr. 17-05.03.2024"},
        {"DTIemesls", "Bojātas preces"},
        {"lbFirma", "SIA Zovade"},
        {"IEP_CENA", "0.250|0.800|0.050"},
        {"SUMMA", "5.00|1.60|0.50"},
        {"QRExprDaudzums", "32.000"},
        {"QRExprSumma", "7.10"},
        {"QRExprNorakst", "7.10"},
        {"QRSysData1", "Drukāts : 06.03.2024 08:30:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teksts(d, c.element), QString::fromUtf8(c.text)) << c.element;
    // A run leaves a row in the report log under the form's name and title; one sagatavot() gives
    // one row.
    EXPECT_EQ(atskaitesRindas(z.conn(), QString::fromUtf8("PrNorakstAktsIzrakst NORAKSTĪŠANAS AKTS")), 1);
}

} // namespace
