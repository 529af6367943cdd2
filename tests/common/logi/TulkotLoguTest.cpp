#include "common/logi/TulkotLogu.h"
#include "common/data/Valodas.h"
#include "platform/ui/Translatable.h"
#include "tests/testlib/Valoda.h"
#include "tests/testlib/ZovadeDb.h"
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <gtest/gtest.h>

using testlib::ZovadeDb;

namespace {
class TestRadio : public QWidget, public ui::RadioItems {
public:
    QStringList items{"Visi", "Tikai aktīvie"};
    QStringList radioItems() const override { return items; }
    void setRadioItems(const QStringList& i) override { items = i; }
};
class TestGrid : public QWidget, public ui::ColumnTitles {
public:
    QStringList titles{"Nosaukums", "Cena"};
    QStringList columnTitles() const override { return titles; }
    void setColumnTitle(int c, const QString& t) override { titles[c] = t; }
};

void addText(db::Connection& c, const QString& form, const QString& comp, const QString& lv,
             const QString& en, const QString& lvLong = {}) {
    db::Query q(c, "INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, LV_LONG, EN) "
                   "VALUES ('KV', :F, :C, :LV, :LVL, :EN)");
    q.setParam(u"F", form)
        .setParam(u"C", comp)
        .setParam(u"LV", lv)
        .setParam(u"LVL", lvLong)
        .setParam(u"EN", en);
    q.exec();
    c.shared().commitRetaining();
}
int valodasRindas(db::Connection& c) {
    return db::scalar<int>(c, "SELECT COUNT(*) FROM N_VALODAS");
}
} // namespace

TEST(Lokalizacija, FormTranslatedToEnglishAndMissingTextAddedOnce) {
    ZovadeDb z;
    db::Connection& c = z.conn();
    testlib::IzveletiesValodu(z.dati, "EN");
    addText(c, "TKlienti", "Title", "Klienti", "Clients");
    addText(c, "TKlienti", "lblNos", "Nosaukums:", "Name:");
    addText(c, "TKlienti", "rgVeids.Items", ".Items", "All\nActive only", "Visi\nTikai aktīvie");
    addText(c, "TKlienti", "grid.Caption.Cena", "Cena", "Price");
    struct Logs {
        QDialog form;
        QLabel* lbl;
        QPushButton* bt;
        TestRadio* rg;
        TestGrid* grid;
        Logs() {
            form.setObjectName("TKlienti");
            form.setWindowTitle("Klienti");
            lbl = new QLabel("Nosaukums:", &form);
            lbl->setObjectName("lblNos");
            bt = new QPushButton("Saglabāt", &form);
            bt->setObjectName("btSave");
            rg = new TestRadio;
            rg->setParent(&form);
            rg->setObjectName("rgVeids");
            grid = new TestGrid;
            grid->setParent(&form);
            grid->setObjectName("grid");
        }
    };
    Logs w;
    QDialog& form = w.form;
    QLabel* lbl = w.lbl;
    QPushButton* bt = w.bt;
    TestRadio* rg = w.rg;
    TestGrid* grid = w.grid;
    const int before = valodasRindas(c);
    TranslateForm(&form);
    EXPECT_EQ(form.windowTitle(), "Clients");
    EXPECT_EQ(lbl->text(), "Name:");
    EXPECT_EQ(bt->text(), "Saglabāt"); // no translation yet
    EXPECT_EQ(rg->items, (QStringList{"All", "Active only"}));
    EXPECT_EQ(grid->titles, (QStringList{"Nosaukums", "Price"}));
    // rows were added for the button, the radio group's own caption key and the untranslated grid column
    auto fresh = z.tdb.connect();
    EXPECT_EQ(db::scalar<QString>(*fresh, "SELECT LV FROM N_VALODAS WHERE FORM_NAME = 'TKlienti' AND "
                                          "COMPONENT_NAME = 'btSave'"),
              "Saglabāt");
    const int after = valodasRindas(c);
    Logs again; // the window opened a second time finds every text
    TranslateForm(&again.form);
    EXPECT_EQ(valodasRindas(c), after);
    EXPECT_EQ(again.lbl->text(), "Name:");
    EXPECT_GT(after, before);
    // a Latvian text already known under another key is translated by that row, with no new row
    EXPECT_EQ(TranslateLine("TCitaForma", "btX1", "Nosaukums:"), "Name:");
    EXPECT_EQ(valodasRindas(c), after);
    // a new text adds exactly one row with its Latvian wording
    EXPECT_EQ(TranslateLine("TCitaForma", "btX2", "Jauns teksts"), "Jauns teksts");
    EXPECT_EQ(valodasRindas(c), after + 1);
    EXPECT_EQ(db::scalar<QString>(c, "SELECT NOT_UPDATE || LV FROM N_VALODAS WHERE COMPONENT_NAME = 'btX2'"),
              "FJauns teksts");
    // Latvian: no database work at all
    testlib::IzveletiesValodu(z.dati, "LV");
    EXPECT_EQ(TranslateLine("TCitaForma", "btX3", "Vēl viens"), "Vēl viens");
    EXPECT_EQ(valodasRindas(c), after + 1);
}

// A sentence with values is looked up whole: the translation may move its places, the values go in
// after it, and a value that looks like a place is not filled again. A row left untranslated under
// another key of the same wording does not hide the translated one.
TEST(Lokalizacija, SentenceWithValuesIsTranslatedWholeAndFilledOnce) {
    ZovadeDb z;
    db::Connection& c = z.conn();
    testlib::IzveletiesValodu(z.dati, "EN");
    addText(c, "TA", "k0", "Fails %1 izveidots (%2 rindas)", "");
    addText(c, "TB", "k1", "Fails %1 izveidots (%2 rindas)", "%2 lines written to %1");
    EXPECT_EQ(TranslateLine("TA", "k0", "Fails %1 izveidots (%2 rindas)", {"a%2.xlsx", "7"}),
              "7 lines written to a%2.xlsx");
    testlib::IzveletiesValodu(z.dati, "LV");
    EXPECT_EQ(TranslateLine("TA", "k0", "Fails %1 izveidots (%2 rindas)", {"b.xlsx"}),
              "Fails b.xlsx izveidots (%2 rindas)");
    EXPECT_EQ(FillPlaces("100% %1%10", {"x"}), "100% x%10");
}

// One key given to a caption and to a message of the same window: each text gets its own wording.
TEST(Lokalizacija, MessageSharingACaptionsKeyGetsItsOwnWording) {
    ZovadeDb z;
    db::Connection& c = z.conn();
    testlib::IzveletiesValodu(z.dati, "EN");
    addText(c, "TP", "actCopy", "Ielikt atmiņā", "Put into memory");
    addText(c, "TX", "msg1", "Atmiņā nekā nav !!!", "Nothing is in memory!");
    EXPECT_EQ(TranslateLine("TP", "actCopy", "Atmiņā nekā nav !!!"), "Nothing is in memory!");
    EXPECT_EQ(TranslateLine("TP", "actCopy", "Ielikt atmiņā"), "Put into memory");
}

// A label or button built without a name has no key: a row of its wording translates it, and
// nothing is collected for it (there is no key to collect it under).
TEST(Lokalizacija, UnnamedCaptionIsTranslatedByItsWordingAlone) {
    ZovadeDb z;
    db::Connection& c = z.conn();
    testlib::IzveletiesValodu(z.dati, "EN");
    addText(c, "TCits", "lblMeklet", "Meklēt :", "Search :");
    QDialog form;
    form.setObjectName("TBezVardiem");
    auto* zinama = new QLabel("Meklēt :", &form);
    auto* nezinama = new QPushButton("Nekur neatrodams", &form);
    const int before = valodasRindas(c);
    TranslateForm(&form);
    EXPECT_EQ(zinama->text(), "Search :");
    EXPECT_EQ(nezinama->text(), "Nekur neatrodams");
    EXPECT_EQ(valodasRindas(c), before); // its empty title has nothing to translate either
}

// The login window's pass after the language changes again: an unnamed caption translated to English
// goes to Russian by its Latvian wording, and back to Latvian on a forced Latvian pass.
TEST(Lokalizacija, UnnamedCaptionFollowsTheLanguageBackAndForth) {
    ZovadeDb z;
    db::Connection& c = z.conn();
    db::Query q(c, "INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU) "
                   "VALUES ('KV', 'TCits', 'lblParole', 'Parole :', 'Password :', 'Пароль :')");
    q.exec();
    c.shared().commitRetaining();
    QDialog form;
    form.setObjectName("TPieteiksanas");
    auto* l = new QLabel("Parole :", &form);
    for (const auto& [valoda, gaidits] : {std::pair{"EN", "Password :"}, std::pair{"RU", "Пароль :"},
                                          std::pair{"LV", "Parole :"}, std::pair{"EN", "Password :"}}) {
        testlib::IzveletiesValodu(z.dati, valoda);
        TranslateForm(&form, true);
        EXPECT_EQ(l->text(), QString::fromUtf8(gaidits)) << valoda;
    }
}

// A dialog the window owns translates itself; the owner's pass leaves its texts alone and adds no row
// with the dialog's English caption as a Latvian text.
TEST(Lokalizacija, OwnersPassLeavesAnOwnedWindowAlone) {
    ZovadeDb z;
    db::Connection& c = z.conn();
    testlib::IzveletiesValodu(z.dati, "EN");
    addText(c, "TDialogs", "btClose", "Aizvērt", "Close");
    QDialog owner;
    owner.setObjectName("TSaimnieks");
    auto* dialogs = new QDialog(&owner);
    dialogs->setObjectName("TDialogs");
    auto* bt = new QPushButton("Aizvērt", dialogs);
    bt->setObjectName("btClose");
    TranslateForm(dialogs);
    EXPECT_EQ(bt->text(), "Close");
    TranslateForm(&owner);
    EXPECT_EQ(bt->text(), "Close");
    EXPECT_EQ(db::scalar<int>(c, "SELECT COUNT(*) FROM N_VALODAS WHERE LV = 'Close'"), 0);
}

// Translation takes nothing from the data module: the connections, language and user it was handed
// at sign-in, until the connection it reads on is let go.
TEST(Lokalizacija, TranslatesWithWhatTheSessionHandedWithoutTheDataModule) {
    testlib::TestDatabase tdb;
    db::Connection& c = tdb.conn();
    addText(c, "TKlienti", "Title", "Klienti", "Clients");
    const int sakuma = valodasRindas(c);
    EXPECT_EQ(TranslateLine("TKlienti", "Title", "Klienti"), "Klienti"); // nothing handed yet
    EXPECT_EQ(TranslateLine("TKlienti", "btNekas", "Nekas"), "Nekas");
    EXPECT_EQ(valodasRindas(c), sakuma);
    const auto notirit = qScopeGuard([] { NotiritTulkosanu(); });

    auto pievienot = tdb.connect();
    pievienot->setAutoCommit(true);
    UzstaditTulkosanu(c, *pievienot, "EN", "ANNA", true);
    EXPECT_TRUE(TulkosanaIeslegta());
    EXPECT_EQ(TranslateLine("TKlienti", "Title", "Klienti"), "Clients");
    EXPECT_EQ(TranslateLine("TKlienti", "btJauns", "Jauns"), "Jauns");
    EXPECT_EQ(
        db::scalar<QString>(*pievienot, "SELECT IEVKODS FROM N_VALODAS WHERE COMPONENT_NAME = 'btJauns'"),
        "ANNA"); // added on the self-committing connection as the user handed

    // a database that is not UTF-8 keeps Latvian; so does Latvian
    UzstaditTulkosanu(c, *pievienot, "EN", "ANNA", false);
    EXPECT_EQ(TranslateLine("TKlienti", "Title", "Klienti"), "Klienti");
    UzstaditTulkosanu(c, *pievienot, "LV", "ANNA", true);
    EXPECT_EQ(TranslateLine("TKlienti", "Title", "Klienti"), "Klienti");

    // letting another connection go changes nothing; letting its own go stops it
    UzstaditTulkosanu(c, *pievienot, "EN", "ANNA", true);
    auto cits = tdb.connect();
    AtlaistTulkosanu(*cits);
    EXPECT_EQ(TranslateLine("TKlienti", "Title", "Klienti"), "Clients");
    AtlaistTulkosanu(*pievienot);
    EXPECT_FALSE(TulkosanaIeslegta());
    EXPECT_EQ(TulkosanasValoda(), "LV");
    const int rindas = valodasRindas(c);
    EXPECT_EQ(TranslateLine("TKlienti", "btCits", "Cits"), "Cits");
    EXPECT_EQ(valodasRindas(c), rindas);
}

// The first sign-in in another language meets the texts a new version brought without their rows:
// a window's pass writes them in one commit, not a disk flush each, and an empty caption (a
// separator, a button of only a picture) gets no row at all.
TEST(Lokalizacija, AWindowsMissingTextsGoInOneCommitAndEmptyCaptionsNone) {
    ZovadeDb z;
    testlib::IzveletiesValodu(z.dati, "EN");
    QDialog form;
    form.setObjectName("TJaunsLogs");
    form.setWindowTitle("Jauns logs");
    for (int i = 0; i < 12; ++i) {
        auto* bt = new QPushButton(QStringLiteral("Poga %1").arg(i), &form);
        bt->setObjectName(QStringLiteral("bt%1").arg(i));
    }
    auto* tukss = new QPushButton(&form);
    tukss->setObjectName("btBild");
    auto* atdalitajs = new QAction(&form);
    atdalitajs->setSeparator(true);
    atdalitajs->setObjectName("N1");
    TranslateForm(&form);
    auto fresh = z.tdb.connect();
    EXPECT_EQ(db::scalar<int>(*fresh, "SELECT COUNT(*) FROM N_VALODAS WHERE FORM_NAME = 'TJaunsLogs'"), 13)
        << "the title and the twelve buttons, nothing for the empty ones";
    EXPECT_EQ(db::scalar<int>(*fresh, "SELECT COUNT(*) FROM N_VALODAS WHERE FORM_NAME = 'TJaunsLogs' AND "
                                      "COMPONENT_NAME IN ('btBild', 'N1')"),
              0);
    // a row's record version is the transaction that wrote it
    EXPECT_EQ(db::scalar<int>(*fresh, "SELECT COUNT(DISTINCT RDB$RECORD_VERSION) FROM N_VALODAS WHERE "
                                      "FORM_NAME = 'TJaunsLogs'"),
              1)
        << "commits that wrote one window's new rows";
}
