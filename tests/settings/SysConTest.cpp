/*
 * Tests the settings window and the functions behind its tools against a real database. The window
 * holds the two settings rows, N_ISI and N_ISI2, and maps column names to their widgets; typing
 * changes the held row, and Saglabat writes the rows and logs the changes. Most tests open the
 * window after preparing and committing the data, because it reads its rows when it is built. The
 * later ones cover the composition texts and the copying of prices to price lists, including its
 * rollback on failure or cancelling.
 */
#include "common/data/Epasts.h"
#include "common/data/Operacijas.h"
#include "platform/core/Cancelled.h"
#include "platform/registry/RegKey.h"
#include "settings/IestatijumuKolonnas.h"
#include "settings/SysConDarbibas.h"
#include "settings/SysConForm.h"
#include "tests/testlib/AizsargataVertiba.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

class SysConTest : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        // Redirects registry access to a file in a temporary folder, so a test can store its own
        // keys and begins without any left by another.
        reg::setFile(regDir.filePath(QStringLiteral("reg.ini")));
    }
    QString teksts(const QString& sql, const db::Params& p = {}) {
        return db::scalar<db::Value>(c(), sql, p).toString();
    }
    // Setting the text from code would not fire textEdited, and the window would miss the change.
    // Selecting everything first makes the insert replace the old text instead of adding to it.
    void rakstit(QLineEdit* e, const QString& t) {
        e->setFocus();
        e->selectAll();
        e->insert(t); // as typing: textEdited fires
    }
    // Gives null when the column has no widget or the widget is not a line edit. The callers use
    // the result without a check, so ask here for plain text columns only.
    QLineEdit* lauks(TSysCon& w, const char* k) { return qobject_cast<QLineEdit*>(w.vadiklas.value(k)); }
    QTemporaryDir regDir;
    ui::ScriptedMessages zinas;
};

TEST_F(SysConTest, EmptiedFirstRowIsMadeWithKey10AndDecimalsDefault) {
    izpildit(QStringLiteral("DELETE FROM N_ISI"));
    commit();
    TSysCon w(nullptr, d);
    EXPECT_EQ(w.N_ISI.isn(), 10);
    EXPECT_EQ(lauks(w, "ISIIZRBEZPVNZIMES")->text(), QStringLiteral("3"));
    // The new row is in edit from the moment the window opens, so saving writes it although
    // nothing was typed.
    EXPECT_TRUE(w.N_ISI.labo);
    ASSERT_TRUE(w.Saglabat());
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM N_ISI")), 1);
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT ISIIZRBEZPVNZIMES FROM N_ISI WHERE ISN = 10")), 3);
}

TEST_F(SysConTest, EveryColumnSurvivesASaveAndTheChangeListMasksSecrets) {
    // give every column of both rows a value of its own kind
    for (const QString& t : {QStringLiteral("N_ISI"), QStringLiteral("N_ISI2")}) {
        // The column list comes from the database itself, so a column added to either table is
        // covered without a change here.
        db::Query q(c(), QStringLiteral("SELECT FIRST 1 * FROM %1").arg(t));
        q.open();
        QStringList set;
        db::Params p;
        for (int i = 0; i < q.fieldCount(); ++i) {
            const QString k = q.fieldName(i);
            // The key must keep its value, as it identifies the row to be saved.
            if (k == QLatin1String("ISN")) continue;
            db::Value v;
            // Picks a value that the column type accepts. The text is one letter long, so it fits
            // even the narrowest text column.
            switch (q.fieldType(i)) {
            case db::FieldType::Integer:
                v = 2;
                break;
            case db::FieldType::Real:
                v = 2.5;
                break;
            case db::FieldType::DateTime:
                v = QDate(2024, 5, 6);
                break;
            case db::FieldType::Blob:
                v = QStringLiteral("b");
                break;
            default:
                v = QStringLiteral("x");
                break;
            }
            // Builds an assignment with a parameter named after its column, such as
            // "VADITAJS=:VADITAJS", so that values of different types can be bound in one
            // statement.
            set << k + QStringLiteral("=:") + k;
            p.set(k, v);
        }
        q.close();
        izpildit(QStringLiteral("UPDATE %1 SET %2").arg(t, set.join(',')), p);
    }
    commit();
    // Takes a snapshot of a row by column name. The one made before the save is later compared
    // with the one made after it.
    auto rinda = [this](const QString& t) {
        db::Query q(c(), QStringLiteral("SELECT FIRST 1 * FROM %1").arg(t));
        q.open();
        QHash<QString, db::Value> v;
        for (int i = 0; i < q.fieldCount(); ++i)
            v.insert(q.fieldName(i), q.field(i).value());
        return v;
    };
    const auto isi = rinda("N_ISI"), isi2 = rinda("N_ISI2");

    TSysCon w(nullptr, d);
    rakstit(lauks(w, "ISIORGNOS"), QStringLiteral("Firma SIA"));
    rakstit(lauks(w, "USER_MAIL_PASWORD"), QStringLiteral("slepens1"));
    // the row's other secrets, held in the clear as an older row holds them ("x"), go under the key
    // with the save of their row
    rakstit(lauks(w, "SMSAPIKEY"), QStringLiteral("slepens2"));
    rakstit(lauks(w, "OMNIVA_PASSWORD"), QStringLiteral("slepens3"));
    rakstit(lauks(w, "PASTS_SECRET_KEY"), QStringLiteral("slepens4"));
    ASSERT_TRUE(w.Saglabat()) << zinas.shown.join('|').toStdString();
    EXPECT_TRUE(zinas.shown.isEmpty()) << zinas.shown.join('|').toStdString();

    // These copies are not const because take() removes a column once it is checked. Whatever
    // remains has to equal the snapshot from before the save.
    auto pec = rinda("N_ISI"), pec2 = rinda("N_ISI2");
    EXPECT_EQ(pec.take("ISIORGNOS").toString(), QStringLiteral("Firma SIA"));
    // The stored text differs from what was typed, so the helper compares it with the clear value
    // instead of plain equality.
    EXPECT_TRUE(IrAizsargata(pec.take("USER_MAIL_PASWORD").toString(), QStringLiteral("slepens1")));
    EXPECT_TRUE(IrAizsargata(pec2.take("SMSAPIKEY").toString(), QStringLiteral("slepens2")));
    EXPECT_TRUE(IrAizsargata(pec2.take("OMNIVA_PASSWORD").toString(), QStringLiteral("slepens3")));
    EXPECT_TRUE(IrAizsargata(pec2.take("PASTS_SECRET_KEY").toString(), QStringLiteral("slepens4")));
    for (auto it = pec.cbegin(); it != pec.cend(); ++it)
        EXPECT_TRUE(it.value() == isi.value(it.key())) << "N_ISI." << it.key().toStdString();
    // The secrets that nobody typed held "x" in the clear, and saving their row must protect them
    // as well. Those checked above were already taken out, hence the contains test. Without this
    // loop they would fail the equality check that follows.
    for (const SlepenaKolonna& k : SlepenasKolonnas())
        if (QLatin1String(k.tabula) == QLatin1String("N_ISI2") && pec2.contains(QLatin1String(k.kolonna)))
            EXPECT_TRUE(IrAizsargata(pec2.take(QLatin1String(k.kolonna)).toString(),
                                     isi2.value(QLatin1String(k.kolonna)).toString()))
                << k.kolonna;
    for (auto it = pec2.cbegin(); it != pec2.cend(); ++it)
        EXPECT_TRUE(it.value() == isi2.value(it.key())) << "N_ISI2." << it.key().toStdString();

    // Joins the notes of the logged changes into one text, as the two rows may be logged
    // separately.
    const QString izmainas = teksts(QStringLiteral("SELECT LIST(PIEZIMES2, ' ') FROM O_OPERACIJAS "
                                                   "WHERE NUMURS = 'SYSCON' AND TAUSTINS = 'L'"));
    EXPECT_TRUE(izmainas.contains(QStringLiteral("ISIORGNOS:x->Firma SIA"))) << izmainas.toStdString();
    EXPECT_TRUE(izmainas.contains(QStringLiteral("USER_MAIL_PASWORD:***->***"))) << izmainas.toStdString();
    EXPECT_TRUE(izmainas.contains(QStringLiteral("SMSAPIKEY:***->***"))) << izmainas.toStdString();
    // The four typed secrets share this beginning, so a single search would find any of them
    // leaking into the log.
    EXPECT_FALSE(izmainas.contains(QStringLiteral("slepens"))) << izmainas.toStdString();
    // A column whose value did not change must not be listed.
    EXPECT_FALSE(izmainas.contains(QStringLiteral("ISIORGADR"))) << izmainas.toStdString();
    // the cache follows at once
    EXPECT_EQ(d.ISIORGNOS, QStringLiteral("Firma SIA"));
}

TEST_F(SysConTest, EverySecretEditShowsStarsAndEveryTabShows) {
    TSysCon w(nullptr, d);
    int slepenas = 0;
    for (const IestKolonna& k : IestatijumuKolonnas()) {
        auto* e = qobject_cast<QLineEdit*>(w.vadiklas.value(k.nosaukums()));
        // Skips columns edited by another kind of widget and columns that are not secret.
        if (!e || !IrSlepenaKolonna(k.nosaukums())) continue;
        ++slepenas;
        EXPECT_EQ(e->echoMode(), QLineEdit::Password) << k.kolonna;
    }
    for (const char* k :
         // every secret the two rows hold, those other windows edit included, stays out of change lists
         {"USER_MAIL_PASWORD", "SORTIM_DB_PASW", "SMSAPIKEY", "PASTS_SECRET_KEY", "OMNIVA_PASSWORD",
          "DRAVEX_USERPASW", "TIKITAKAPASSWORD", "E_SHOP_FTP_PASWORD", "E_SHOP_MYSQL_PASWORD",
          "E_SHOP2_SECRETKEY", "E_SHOP2_FTP_PASWORD", "E_SHOP2_MYSQL_PASWORD", "ETOP_SECRETKEY",
          "SHOPIFY_APIKEY", "SHOPIFY_APIPASSWORD", "LATAKKO_SECRETKEY", "RIEPUZONA_PASSWORD"})
        EXPECT_TRUE(IrSlepenaKolonna(QString::fromLatin1(k))) << k;
    // Guards the loop above, which would pass without checking anything if the widgets could not
    // be found by column name.
    EXPECT_GE(slepenas, 5);
    QStringList cilnes;
    for (int i = 0; i < w.lapas->count(); ++i)
        cilnes << w.lapas->tabText(i);
    EXPECT_EQ(cilnes, IestatijumuLapas());
    EXPECT_EQ(w.izrLapas->count(), 4);
}

TEST_F(SysConTest, FailedRowStaysInEditWindowStaysOpenOtherRowIsSaved) {
    TSysCon w(nullptr, d);
    w.show();
    // Sets the value in the held row directly, past the line edit, so that the oversized text
    // reaches the database and makes the save of this row fail.
    w.N_ISI.iestatit(QStringLiteral("ISIREGNR"), QString(200, QLatin1Char('9'))); // wider than the column
    // This column belongs to the other row, N_ISI2, which has to be saved in spite of the failure
    // in N_ISI.
    rakstit(lauks(w, "VADITAJS"), QStringLiteral("Bērziņš"));
    EXPECT_FALSE(w.Saglabat());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.N_ISI.labo);
    // The rows are saved independently: the written one leaves edit, while the failed one keeps
    // its values for another try.
    EXPECT_FALSE(w.N_ISI2.labo);
    EXPECT_EQ(teksts(QStringLiteral("SELECT VADITAJS FROM N_ISI2")), QStringLiteral("Bērziņš"));
    ASSERT_EQ(zinas.shown.size(), 1);
    EXPECT_TRUE(zinas.shown[0].contains(QStringLiteral("Saglabāt neizdevās !!!")))
        << zinas.shown[0].toStdString();

    // mended, the next save closes the window
    w.N_ISI.iestatit(QStringLiteral("ISIREGNR"), QStringLiteral("4000"));
    EXPECT_TRUE(w.Saglabat());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(teksts(QStringLiteral("SELECT ISIREGNR FROM N_ISI")), QStringLiteral("4000"));
}

TEST_F(SysConTest, AColumnAnotherWindowWroteMeanwhileKeepsItsValue) {
    TSysCon w(nullptr, d);
    // The second connection commits after the window has read its rows, so the window still holds
    // the old value of this column. A save that wrote whole rows would put it back.
    auto cits = tdb.connect(); // a goods window's switch, on another workstation
    {
        db::Query q(*cits, QStringLiteral("UPDATE N_ISI2 SET PIEC_1_JAUNCENA = 'T'"));
        q.exec();
        cits->shared().commit();
    }
    rakstit(lauks(w, "VADITAJS"), QStringLiteral("Ozola"));
    ASSERT_TRUE(w.Saglabat());
    // Reads both columns in one text: T from the other connection, then the surname typed in the
    // window.
    EXPECT_EQ(teksts(QStringLiteral("SELECT PIEC_1_JAUNCENA || VADITAJS FROM N_ISI2")),
              QStringLiteral("TOzola"));
}

TEST_F(SysConTest, CloseDropsTheEditsAndFlagsAreWrittenTF) {
    TSysCon w(nullptr, d);
    auto* b = qobject_cast<QCheckBox*>(w.vadiklas.value("ISIPARVART"));
    ASSERT_TRUE(b);
    b->click();
    // The click is already in the held row, but nothing is in the database yet.
    EXPECT_EQ(w.N_ISI.lauks("ISIPARVART").toString(), QStringLiteral("T"));
    w.btAizvert->click();
    EXPECT_FALSE(w.N_ISI.labo);
    EXPECT_FALSE(b->isChecked());
    // The window object outlives its closing, so it can be used again. Two clicks return the box
    // to unticked, and the save must store the letter F for it.
    b->click();
    b->click();
    w.Saglabat();
    EXPECT_EQ(teksts(QStringLiteral("SELECT ISIPARVART FROM N_ISI")), QStringLiteral("F"));
}

TEST_F(SysConTest, VatChangeTouchesOnlyTheNamedRateAndLogsIt) {
    // Maps each good's key to the rate it started with, so the final loop can work out what to
    // expect.
    std::map<int, int> preces;
    for (int likme : {22, 21, 10, 12}) {
        const int p = prece();
        izpildit(QStringLiteral("UPDATE N_KLPREC SET NODOKLIS = :L WHERE ISN = :I"),
                 {{"L", likme}, {"I", p}});
        preces[p] = likme;
    }
    commit();
    TSysCon w(nullptr, d);
    zinas.answers = {ui::No};
    // Despite its name, the button acts on goods at rate 22. The first answer is No, so that good
    // must still be there.
    w.bt18_21->click();
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE NODOKLIS = 22")), 1);
    zinas.answers = {ui::Yes};
    w.bt18_21->click();
    EXPECT_EQ(zinas.shown.last(), QStringLiteral("Likmes maiņa pabeigta !!!"));
    // Only the good at 22 moves, to 21. The one already at 21 and those at 10 and 12 keep their
    // rates.
    for (const auto& [p, likme] : preces)
        EXPECT_EQ(skaitlis(QStringLiteral("SELECT NODOKLIS FROM N_KLPREC WHERE ISN = :I"), {{"I", p}}),
                  likme == 22 ? 21 : likme);
    // The run is logged once, with the old and the new rate written into the number column.
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE NUMURS = '22->21' AND "
                                      "BAZE = 'N_KLPREC' AND TAUSTINS = 'L'")),
              1);
}

TEST_F(SysConTest, MailAccountFillsOnlyEmptySettingsAndTheTestMailGoesToSupport) {
    // One setting is filled and one is empty, to show both outcomes when the mail account below
    // offers a value for each.
    izpildit(QStringLiteral(
        "UPDATE N_ISI SET ISIHOST_MY = 'smtp.firma.lv', ISIUSER_MAIL = NULL, ISIORGNOS = 'Firma'"));
    commit();
    {
        // The inner block closes the key before the window is built and looks for the account.
        reg::RegKey k;
        ASSERT_TRUE(k.openKey(
            QStringLiteral("Software\\Microsoft\\Internet Account Manager\\Accounts\\00000001"), true));
        k.writeString(QStringLiteral("SMTP Server"), QStringLiteral("smtp.cits.lv"));
        k.writeString(QStringLiteral("POP3 User Name"), QStringLiteral("lietotajs"));
    }
    TSysCon w(nullptr, d);
    // The server was already set, so the account's smtp.cits.lv is ignored. The user name was
    // empty and is taken from the account. The sender's address is in neither place and stays
    // blank.
    EXPECT_EQ(lauks(w, "ISIHOST_MY")->text(), QStringLiteral("smtp.firma.lv"));
    EXPECT_EQ(lauks(w, "ISIUSER_MAIL")->text(), QStringLiteral("lietotajs"));
    EXPECT_EQ(lauks(w, "ISIFROM_ADRESS")->text(), QString());

    IerakstitEpastu pasts;
    IestatitServisaEpastu(&pasts);
    w.btTest_E_mail->click();
    // The recorder is a local object, so the service must be set back to null before the test
    // ends; otherwise it would keep a pointer to a destroyed object.
    IestatitServisaEpastu(nullptr);
    ASSERT_EQ(pasts.vestules.size(), 1);
    EXPECT_EQ(pasts.vestules[0].tema, QStringLiteral("Testa e-mail no Firma"));
    EXPECT_EQ(pasts.vestules[0].teksts, QStringLiteral("Testa e-mail no Firma"));
    EXPECT_FALSE(pasts.vestules[0].adresati.isEmpty());
}

TEST_F(SysConTest, DepartmentInNameOrderEmptyChoiceAndVatWithTwoDecimals) {
    // Bauska is inserted before Aizpute on purpose, so that order by name differs from order of
    // insertion.
    const int b = ievietot(QStringLiteral("INSERT INTO N_DEPART (GNOS) VALUES ('Bauska')"));
    ievietot(QStringLiteral("INSERT INTO N_DEPART (GNOS) VALUES ('Aizpute')"));
    izpildit(QStringLiteral("UPDATE N_ISI2 SET DEF_PVN = 21, ISDELNODALA = :N"), {{"N", b}});
    commit();
    TSysCon w(nullptr, d);
    auto* cb = qobject_cast<QComboBox*>(w.vadiklas.value("ISDELNODALA"));
    ASSERT_TRUE(cb);
    EXPECT_EQ(cb->itemText(0), QString());
    EXPECT_LT(cb->findText(QStringLiteral("Aizpute")), cb->findText(QStringLiteral("Bauska")));
    EXPECT_EQ(cb->currentText(), QStringLiteral("Bauska"));
    EXPECT_EQ(lauks(w, "DEF_PVN")->text(), QStringLiteral("21.00"));
    cb->setCurrentIndex(0);
    // Selecting an entry from code does not emit activated, which Qt sends for a user's choice, so
    // it is emitted by hand.
    emit cb->activated(0);
    ASSERT_TRUE(w.Saglabat());
    // The blank first entry is stored as NULL, not as zero or as the key of some department.
    EXPECT_TRUE(db::scalar<db::Value>(c(), QStringLiteral("SELECT ISDELNODALA FROM N_ISI2")).isNull());
}

TEST(KomisijasTest, AddReplaceDeleteAndEmptyName) {
    const QChar lf(10);
    struct Gadijums {
        const char* darbiba;
        QString pirms, vards;
        QStringList locekli;
        QString pec;
    };
    // The stored form has one composition per line: the name, then its members, separated by bars,
    // with a line feed at the end of each line.
    const QString ab = QStringLiteral("A|1|2") + lf + QStringLiteral("B|3") + lf;
    // The second case also gives an empty member, which is left out: "B" with "3" and "" becomes
    // "B|3". Saving under a known name removes the old line and adds the new one last. An empty
    // name or an unknown one to delete returns the text unchanged.
    const Gadijums gadijumi[] = {
        {"add to empty", QString(), "A", {"1", "2"}, QStringLiteral("A|1|2") + lf},
        {"add", QStringLiteral("A|1|2") + lf, "B", {"3", ""}, ab},
        {"replace moves to the end", ab, "A", {"9"}, QStringLiteral("B|3") + lf + QStringLiteral("A|9") + lf},
        {"empty name", ab, "", {"x"}, ab},
        {"delete", ab, "-A", {}, QStringLiteral("B|3") + lf},
        {"delete last", ab, "-B", {}, QStringLiteral("A|1|2") + lf},
        {"delete unknown", ab, "-C", {}, ab},
    };
    for (const Gadijums& g : gadijumi) {
        // The leading minus is a mark used by this table alone: it chooses deletion and is cut
        // off, so "-A" deletes "A".
        const QString rez = g.vards.startsWith('-') ? DzestKomisiju(g.pirms, g.vards.mid(1))
                                                    : SaglabatKomisiju(g.pirms, g.vards, g.locekli);
        EXPECT_EQ(rez, g.pec) << g.darbiba;
    }
    EXPECT_EQ(KomisijuNosaukumi(ab), (QStringList{"A", "B"}));
    EXPECT_EQ(KomisijasLocekli(ab, "A"), (QStringList{"1", "2"}));
    EXPECT_TRUE(KomisijasLocekli(ab, "C").isEmpty());
}

TEST_F(SysConTest, CompositionsAreKeptInTheFirstRow) {
    TSysCon w(nullptr, d);
    w.cmbKomisSastNos->setEditText(QStringLiteral("Komisija"));
    w.memKomisija->setPlainText(QStringLiteral("Ozols\nLiepa"));
    // This puts the composition into the window's list; the database gets it with Saglabat. Each
    // line of the text box becomes one member.
    w.spSaveKomis->click();
    EXPECT_EQ(w.cmbKomisSastNos->count(), 1);
    ASSERT_TRUE(w.Saglabat());
    EXPECT_EQ(teksts(QStringLiteral("SELECT ISINORAKTSASTAVS FROM N_ISI")),
              QStringLiteral("Komisija|Ozols|Liepa\n"));
}

TEST_F(SysConTest, PricesToPriceListsGiveTheRowsAndASecondRunAddsNone) {
    // The argument is the department's price number. The first two take selling prices 1 and 2,
    // and the one with 0 takes no price.
    const int n1 = nodala(1), n2 = nodala(2);
    nodala(0);
    const int bez = prece(), ar = prece(), nulle = prece();
    izpildit(QStringLiteral("UPDATE N_KLPREC SET PARDCENA1 = 5, PARDCENA2 = 6, PIECEN1 = 10, "
                            "CENA1ALGORITM = 'F1' WHERE ISN = :I"),
             {{"I", bez}});
    // This good also has a new price with a start date, so its price list needs two periods: 7
    // until 1 January 2030 and 8 from then on.
    izpildit(QStringLiteral("UPDATE N_KLPREC SET PARDCENA1 = 7, NEWCENA1 = 8, NEWCENDAT = :D, "
                            "NEWCENA1ALGORITM = 'J1' WHERE ISN = :I"),
             {{"I", ar}, {"D", QDate(2030, 1, 1)}});
    (void)nulle;
    commit();
    const int rindas = KopetCenasUzSarakstu(c(), d.LietotajaDati());
    // The first good gives 5 and 6, one price for each of the two departments. The second gives 7
    // and 8 for the first department and nothing for the other, having no price 2. The third good
    // has no prices.
    EXPECT_EQ(rindas, 2 + 2);
    auto skaits = [this] { return skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_SPECCENAS")); };
    EXPECT_EQ(skaits(), 4);
    EXPECT_EQ(
        skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_SPECCENAS WHERE ISPRECE = :P AND ISKLIENT = :N AND "
                                "CENA_1 = 5 AND DAT_LIDZ = '31.12.3000' AND FLAG = 1 AND "
                                "KLIENTNODALAFLAG = 2 AND CENAS_NR = 1 AND PIECENOJUMS = 10 AND "
                                "CENASALGORITMS = 'F1'"),
                 {{"P", bez}, {"N", n1}}),
        1);
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT CENA_1 FROM O_SPECCENAS WHERE ISPRECE = :P AND ISKLIENT = :N"),
                       {{"P", bez}, {"N", n2}}),
              6);
    EXPECT_EQ(skaitlis(QStringLiteral(
                           "SELECT CENA_1 FROM O_SPECCENAS WHERE ISPRECE = :P AND DAT_LIDZ = '01.01.2030'"),
                       {{"P", ar}}),
              7);
    EXPECT_EQ(
        skaitlis(QStringLiteral("SELECT CENA_1 FROM O_SPECCENAS WHERE ISPRECE = :P AND DAT_NO = '01.01.2030' "
                                "AND DAT_LIDZ = '31.12.3000' AND CENASALGORITMS = 'J1'"),
                 {{"P", ar}}),
        8);
    // A repeated run finds its rows already there, so the count must stay at 4.
    KopetCenasUzSarakstu(c(), d.LietotajaDati());
    EXPECT_EQ(skaits(), 4);

    // With no department left that has a price number there is nowhere to copy to, and that is
    // reported as an error instead of a silent zero.
    izpildit(QStringLiteral("UPDATE N_DEPART SET CENKODS = 0"));
    EXPECT_THROW(KopetCenasUzSarakstu(c(), d.LietotajaDati()), core::Error);
}

// A failure on the second page of goods leaves the first page unwritten too.
TEST_F(SysConTest, PricesToPriceListsAreOneUnitAcrossPages) {
    nodala(1);
    // Makes 1001 goods, numbered from 0 to 1000. Only the last one costs 99, which puts it beyond
    // the first page of goods.
    c().executeImmediate(
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 1001) DO BEGIN "
                       "INSERT INTO N_KLPREC (GNOS, ISPRGRUPA, PARDCENA1) VALUES ('P' || :I, 1, "
                       "IIF(:I = 1000, 99, 5)); I = I + 1; END END"));
    commit();
    c().executeImmediate(QStringLiteral("CREATE EXCEPTION ZV_SPEC 'apturēts'"));
    commit();
    // The trigger refuses just the price 99, so the 1000 ordinary prices are inserted first and
    // there is something to roll back.
    c().executeImmediate(QStringLiteral("CREATE TRIGGER ZV_SPEC_BI FOR O_SPECCENAS BEFORE INSERT AS BEGIN "
                                        "IF (NEW.CENA_1 = 99) THEN EXCEPTION ZV_SPEC; END"));
    commit();
    EXPECT_THROW(KopetCenasUzSarakstu(c(), d.LietotajaDati()), db::Error);
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_SPECCENAS")), 0);
}

// Stopped on the second page of goods, the copy leaves no price of the first page either.
TEST_F(SysConTest, PricesToPriceListsStoppedMidwayLeaveNoRow) {
    nodala(1);
    // Makes 1010 goods with equal prices, so nothing except the cancelling can stop the copy.
    c().executeImmediate(
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 1010) DO BEGIN "
                       "INSERT INTO N_KLPREC (GNOS, ISPRGRUPA, PARDCENA1) VALUES ('P' || :I, 1, 5); "
                       "I = I + 1; END END"));
    commit();
    ui::RecordingProgress stop;
    // Stops after 1005 goods, a few into the second page.
    stop.cancelAfter = 1005;
    EXPECT_THROW(KopetCenasUzSarakstu(c(), d.LietotajaDati(), stop), core::Cancelled);
    EXPECT_EQ(stop.steps, 1005);
    // The total covers all goods and not just one page, so the progress shown does not start over
    // on the second.
    EXPECT_GE(stop.maximum, 1010);
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_SPECCENAS")), 0);
}

} // namespace
