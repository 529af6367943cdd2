/*
 * Exercises the web comments of goods: copying them to goods with the same seventh article,
 * editing them in dialogs opened from the goods card, and reading and storing their bytes. The
 * fixture supplies three goods in one group, two of which share ARTIKULS7. Some tests call the
 * functions directly and others drive the real window through klerks, and stored results are read
 * back with SQL. A dialog's handler has to be registered with inDialog() before the button that
 * opens the dialog is pressed.
 */
#include "Klasifikatori/preces/PrecesKomentari.h"
#include "Klasifikatori/preces/BistamaKravaForm.h"
#include "Klasifikatori/preces/E_ComentForm.h"
#include "Klasifikatori/preces/PrecesForm.h"
#include "Klasifikatori/preces/PrecesKarte.h"
#include "Klasifikatori/preces/PrecesUzlimjuLogi.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Tree.h"
#include "tests/testlib/WindowDriver.h"
#include "tests/testlib/ZovadeDb.h"
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Goods a and b share the seventh article X7, while cits has Y7 and shows whether a copy reaches
// too far.
class PrecesKomentari : public ::testing::Test {
protected:
    void SetUp() override {
        reg::setFile(mape.filePath("reg.ini"));
        testlib::useTestFont();
        // The group comes first because prece() writes its key into ISPRGRUPA.
        grupa = int(db::insertReturning(c(), "INSERT INTO N_PRGRUP (GNOS) VALUES ('Milti') RETURNING ISN"));
        a = prece("Milti A", "A1", "X7");
        b = prece("Milti B", "A2", "X7");
        cits = prece("Putraimi", "A3", "Y7");
        c().shared().commitRetaining();
    }
    void TearDown() override { delete logs; }
    db::Connection& c() { return db.conn(); }
    int prece(const QString& gnos, const QString& art, const QString& art7) {
        return int(
            db::insertReturning(c(),
                                "INSERT INTO N_KLPREC (GNOS, ARTIKULS, ARTIKULS7, ISPRGRUPA, MERVIENIBA, "
                                "PARDCENA1) VALUES (:G, :A, :S, :R, 'gab', 1) RETURNING ISN",
                                {{"G", gnos}, {"A", art}, {"S", art7}, {"R", grupa}}));
    }
    QString sql(const QString& s, const db::Params& p = {}) { return db::scalar<QString>(c(), s, p); }
    // Counts matching log rows over the whole table, so callers compare it with a running total
    // and not with the result of one copy.
    int logRindas() {
        return db::scalar<int>(c(),
                               "SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES STARTING WITH 'Kopēts WWW'");
    }
    // Builds a row as the copy function expects it. The texts are read as UTF-8 because they hold
    // Cyrillic and Latvian letters.
    QHash<QString, db::Value> rinda(std::initializer_list<std::pair<const char*, const char*>> v) {
        QHash<QString, db::Value> r;
        for (const auto& [k, t] : v)
            r.insert(QLatin1String(k), QString::fromUtf8(t));
        return r;
    }
    // Creates the window on the first call and reuses it later, so user rights must be set before
    // that first call. The group is selected in the tree before the goods row is located by name.
    Tn_klprec* logsUz(const QString& gnos) {
        if (!logs) logs = new Tn_klprec(nullptr, db.dati);
        logs->show();
        QApplication::processEvents();
        logs->TreeView1->setCurrentItem(logs->TreeView1->findKey(grupa));
        logs->dati.SqlBrowN_KLPREC.locate(u"GNOS", gnos);
        return logs;
    }
    QTemporaryDir mape;
    testlib::ZovadeDb db;
    testlib::WindowDriver klerks;
    Tn_klprec* logs = nullptr;
    int grupa = 0, a = 0, b = 0, cits = 0;
};

// Only the non-empty comments go, to the others of the seventh article alone, a log row each.
TEST_F(PrecesKomentari, CopyToTheSameSeventhArticle) {
    // kolonnas is both the expected return value and the number of new log rows. It counts the
    // non-empty comments, not the goods reached: Z7 belongs to no goods, yet its one comment still
    // returns 1 and logs one row.
    struct {
        const char* kas;
        QHash<QString, db::Value> rinda;
        QString artikuls7;
        int kolonnas;
    } gadijumi[] = {
        {"only Russian", rinda({{"WWW_COMENT_RUS", "Мука"}}), "X7", 1},
        {"none", rinda({}), "X7", 0},
        {"all five",
         rinda({{"WWW_COMENT", "K1"},
                {"WWW_COMENT2", "K2"},
                {"WWW_COMENT3", "K3"},
                {"WWW_COMENT4", "K4"},
                {"WWW_COMENT_RUS", "R"}}),
         "X7", 5},
        {"shared by nobody", rinda({{"WWW_COMENT", "Vientuļš"}}), "Z7", 1},
    };
    // The cases share one database, so the expected log count accumulates: 1, 1, 6, 7.
    int logi = 0;
    for (const auto& g : gadijumi) {
        EXPECT_EQ(KopetKomentarusArVienaduArtikulu(db.dati, c(), a, g.artikuls7, g.rinda), g.kolonnas)
            << g.kas;
        logi += g.kolonnas;
        EXPECT_EQ(logRindas(), logi) << g.kas;
    }
    // The Russian text from the first case has been overwritten by R from the third, and the Z7
    // text has not reached b.
    EXPECT_EQ(sql("SELECT WWW_COMENT || '|' || WWW_COMENT_RUS FROM N_KLPREC WHERE ISN = :I", {{"I", b}}),
              "K1|R");
    // The source item keeps its NULL comment, since the copied texts came from the row passed in
    // and are not written back to it.
    EXPECT_EQ(sql("SELECT COALESCE(WWW_COMENT, '-') FROM N_KLPREC WHERE ISN = :I", {{"I", a}}), "-");
    EXPECT_EQ(sql("SELECT COALESCE(WWW_COMENT, '-') FROM N_KLPREC WHERE ISN = :I", {{"I", cits}}), "-");
    // The oldest log row belongs to the first case; it names the copied column and the seventh
    // article.
    EXPECT_EQ(
        sql("SELECT FIRST 1 PIEZIMES FROM O_OPERACIJAS WHERE PIEZIMES STARTING WITH 'Kopēts' ORDER BY ISN"),
        QStringLiteral("Kopēts WWW RUS komentārs ar vienādu 7. artikulu X7"));
}

// From the goods card: the comments and META data typed in the dialog are stored by the card's
// save; the copy takes the stored comments; the dangerous-goods data from the data page.
TEST_F(PrecesKomentari, CardDialogsStoreWithTheCard) {
    {
        // Stores one comment before the window opens, so that the dialog later holds a stored
        // comment next to a freshly typed one.
        db::SaveScope s(c());
        db::Query q(c(), "UPDATE N_KLPREC SET WWW_COMENT2 = 'Saglabāts' WHERE ISN = :I");
        q.setParam(u"I", a);
        q.exec();
        s.commit();
    }
    Tn_klprec* w = logsUz("Milti A");
    w->Lappuses->setCurrentWidget(w->Uzlimes->tabWeb);
    // The dialog buttons below work on the open card, so the test stops here if there is none.
    ASSERT_TRUE(w->KarteAtverta);
    klerks.inDialog([&](testlib::Window& d) {
        auto* k = static_cast<TE_Coment*>(d.widget());
        EXPECT_EQ(testlib::clippedTexts(k), QStringList());
        EXPECT_EQ(testlib::disabledCommands(k), QStringList());
        EXPECT_EQ(k->Komentari.value("WWW_COMENT2")->toPlainText(), "Saglabāts");
        d.type("WWW_COMENT", "Jauns teksts", false); // a Tab would go into the text
        d.type("WWW_META_KEYWORD", "milti");
        // Typed with a decimal comma; the number is read back as 2.5 at the end of the test.
        d.type("WWW_MINIMUMS", "2,5");
        d.press("btKopet"); // the stored comment goes, not the one typed
        d.press("btAizvert");
    });
    klerks.on(w).press("btE_Koment");
    EXPECT_EQ(klerks.shown(), QStringList{"Komentāri nokopēti !!!"});
    // b got the stored WWW_COMENT2, while the text typed into WWW_COMENT exists only in the open
    // card and was not copied.
    EXPECT_EQ(sql("SELECT COALESCE(WWW_COMENT, '-') || '|' || WWW_COMENT2 FROM N_KLPREC WHERE ISN = :I",
                  {{"I", b}}),
              "-|Saglabāts");

    w->Lappuses->setCurrentWidget(w->tabDati);
    klerks.inDialog([&](testlib::Window& d) {
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        EXPECT_EQ(testlib::disabledCommands(d.widget()), QStringList());
        d.type("BIST_UN", "UN1203");
        d.type("BIST_KLASE", "3");
        d.press("btOK");
    });
    klerks.on(w).press("btBistamaKrava");
    // the seventh article cleared on the card: the copy refuses
    klerks.on(w).type("ARTIKULS7", "");
    w->Lappuses->setCurrentWidget(w->Uzlimes->tabWeb);
    klerks.inDialog([&](testlib::Window& d) {
        // Nothing has been saved yet, but the reopened dialog shows the typed text, so the card
        // keeps it between the two openings.
        EXPECT_EQ(static_cast<TE_Coment*>(d.widget())->Komentari.value("WWW_COMENT")->toPlainText(),
                  "Jauns teksts");
        d.press("btKopet");
        d.press("btAizvert");
    });
    klerks.on(w).press("btE_Koment");
    // The database still holds X7 at this point, so the refusal shows that the copy takes the
    // seventh article from the card, unlike the comments, which it takes from storage.
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Nav aizpildīts 7. artikuls, kopēšana nenotiks !!!"));
    w->Lappuses->setCurrentWidget(w->tabDati);
    // This one save has to write the values typed in both dialogs.
    klerks.on(w).press("btSaveDati");
    EXPECT_EQ(sql("SELECT WWW_COMENT || '|' || WWW_META_KEYWORD || '|' || BIST_UN || '|' || BIST_KLASE FROM "
                  "N_KLPREC "
                  "WHERE ISN = :I",
                  {{"I", a}}),
              "Jauns teksts|milti|UN1203|3");
    EXPECT_EQ(db::scalar<double>(c(), "SELECT WWW_MINIMUMS FROM N_KLPREC WHERE ISN = :I", {{"I", a}}), 2.5);
    // A handler left over would mean that an expected dialog never opened.
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// A user who may not edit goods sees the comments but cannot copy them to other goods.
TEST_F(PrecesKomentari, CopyNeedsTheGoodsEditRight) {
    // Name and rights are set before logsUz() builds the window.
    db.dati.LietotajaVards = QStringLiteral("SKATITAJS");
    db.dati.LietotajaTiesibas = QStringLiteral("00_TFFF");
    Tn_klprec* w = logsUz("Milti A");
    w->Lappuses->setCurrentWidget(w->Uzlimes->tabWeb);
    klerks.inDialog([&](testlib::Window& d) {
        // The copy button is the single disabled command, so the dialog can still be opened, read
        // and closed.
        EXPECT_EQ(testlib::disabledCommands(d.widget()), QStringList{"Kopēt ar vienādu 7. artikulu"});
        d.press("btAizvert");
    });
    klerks.on(w).press("btE_Koment");
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

} // namespace

namespace {

TEST(WebKomentaruBaiti, ValidUtf8AsItIsOtherBytesThroughTheCodePage) {
    // Latvian letters take two bytes each in UTF-8; decoding them through the code page would turn
    // each into two wrong characters.
    EXPECT_EQ(WebKomentarsNoBaitiem(QString("Zaļš ķīselis").toUtf8()), "Zaļš ķīselis");
    // Byte FE cannot occur in UTF-8, so the text goes through code page 1257, where FE is ž and F0
    // is š. The trailing space is kept.
    EXPECT_EQ(WebKomentarsNoBaitiem(QByteArray("Za\xfe\xf0 ")), "Zažš "); // 1257 bytes of an older program
    EXPECT_EQ(WebKomentarsNoBaitiem({}), "");
}

// The engine refuses bytes that are not UTF-8 in a UTF-8 column, so only older files hold them; the
// decoding above covers those.
TEST_F(PrecesKomentari, CardReadsCommentBytesAndStoresThemAsUtf8) {
    db::Query q(c(), "UPDATE N_KLPREC SET WWW_COMENT = :A WHERE ISN = :K");
    q.setParam(u"A", QString("Zaļš ķīselis"));
    q.setParam(u"K", a);
    q.exec();
    c().shared().commitRetaining();
    PrecesKarte k = AtvertPrecesKarti(c(), a);
    EXPECT_EQ(k.t("WWW_COMENT"), "Zaļš ķīselis");
    // A comment that was never written reads as null, not as an empty string.
    EXPECT_TRUE(k.v("WWW_COMENT2").isNull());
    PrecesSaglabasana s;
    s.lietotajs = "ADMIN";
    // The two callbacks stand in for the user: messages are dropped and questions are answered
    // with yes, so the save runs without a window.
    s.zina = [](const QString&) {};
    s.jautat = [](const QString&) { return true; };
    k.set("WWW_COMENT2", QString("Ēdiens"));
    ASSERT_EQ(SaveInN_KLPREC(db.dati, c(), k, s), 1);
    // Saving a change to WWW_COMENT2 must leave the other comment as it was.
    EXPECT_EQ(AtvertPrecesKarti(c(), a).t("WWW_COMENT"), "Zaļš ķīselis");
    // The cast to a binary blob returns the stored bytes themselves, so the comparison does not
    // depend on text decoding by the connection.
    EXPECT_EQ(db::scalarValue(c(),
                              "SELECT CAST(WWW_COMENT2 AS BLOB SUB_TYPE BINARY) FROM N_KLPREC WHERE ISN = :K",
                              {{"K", a}})
                  .toBytes(),
              QString("Ēdiens").toUtf8());
}

} // namespace
