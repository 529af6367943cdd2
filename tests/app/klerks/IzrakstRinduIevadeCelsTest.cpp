#include "KlerkaFixture.h"
#include "KlerkaSoli.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "platform/db/Sql.h"
#include "tests/testlib/Valoda.h"
#include <QComboBox>
#include <QTest>

namespace {

// A new waybill to SIA Skola Plus from Centrālā noliktava, saved; the register is at its first line.
qint64 riJaunaPavadzime(testlib::WindowDriver& klerks, testlib::Window& w, TIzrakstisana* r) {
    klerkasoli::IzrakstisanasGalva(klerks, w);
    w.press(QStringLiteral("BtSave"));
    // the pickers have closed: the register is the active window again before the line is typed, so
    // leaving a field runs its exit
    r->activateWindow();
    (void)QTest::qWaitForWindowActive(r, 2000);
    return r->Dati->TekosaPavadzime();
}

// The object name of the register's field holding the focus (an editable combo box's own edit
// counts as the box).
QString riFokuss(QWidget* r) {
    QWidget* f = r->focusWidget();
    if (f && !f->objectName().isEmpty()) return f->objectName();
    if (f && qobject_cast<QComboBox*>(f->parentWidget())) return f->parentWidget()->objectName();
    return f ? f->objectName() : QString();
}

int riRindas(db::Connection& c, qint64 h) {
    return db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPAVOUT = :H"),
                           {{"H", h}});
}

} // namespace

// A clerk who may type prices enters a line with slips in its number fields: each is refused with the
// field's name, the focus goes to it and no line is written; goods taken back (a negative quantity at
// the proposed price) are saved, and a comment longer than its column is cut where it is typed.
TEST_F(KlerkaDiena, SalesLineRefusesBadNumbersAndTakesReturns) {
    z->dati.LAUTFREECENA = true;
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    const qint64 h = riJaunaPavadzime(klerks, w, r);
    ASSERT_GT(h, 0);
    ASSERT_EQ(r->Dati->O_PRECE.state(), db::DataSet::State::Insert);
    w.type(QStringLiteral("EdArtikuls"), QStringLiteral("4750000000055"));
    ASSERT_EQ(w.text(QStringLiteral("shPrece")), QStringLiteral("Rudzu maize 800 g"));
    w.type(QStringLiteral("DAUDZUMS"), QStringLiteral("2"));
    const QString cena = r->CenuIzvele->currentText(), nodoklis = w.text(QStringLiteral("NODOKLIS")),
                  atlaide = w.text(QStringLiteral("PIECENOJ"));
    ASSERT_FALSE(cena.isEmpty());
    ASSERT_TRUE(r->CenuIzvele->isEditable());

    const struct {
        const char* lauks;
        const char* teksts;
        const char* zina;
    } gadijumi[] = {
        {"CenuIzvele", "-1,19", "Laukā \"Cena\" nedrīkst būt negatīvs skaitlis: -1,19"},
        {"CenuIzvele", "abc", "Laukā \"Cena\" nav skaitlis: abc"},
        {"CenuIzvele", "1e99", "Laukā \"Cena\" skaitlis ir ārpus pieļaujamām robežām: 1e99"},
        {"DAUDZUMS", "abc", "Laukā \"Daudzums\" nav skaitlis: abc"},
        {"DAUDZUMS", "1e99", "Laukā \"Daudzums\" skaitlis ir ārpus pieļaujamām robežām: 1e99"},
        {"PIECENOJ", "-5x", "Laukā \"Piec(+)/Atlaide(-)\" nav skaitlis: -5x"},
        {"NODOKLIS", "1e99", "Laukā \"PVN %\" skaitlis ir ārpus pieļaujamām robežām: 1e99"},
        {"NOSUT_DAUDZ", "abc", "Laukā \"Nosūtītais daudzums\" nav skaitlis: abc"},
        {"BONUS_SUM", "-1e99", "Laukā \"Bonusa summa\" skaitlis ir ārpus pieļaujamām robežām: -1e99"},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.lauks + std::string(" ") + g.teksts);
        const QString lauks = QString::fromLatin1(g.lauks);
        const QString bija = lauks == QLatin1String("CenuIzvele") ? cena : w.text(lauks);
        klerks.clearShown();
        w.type(lauks, QString::fromUtf8(g.teksts));
        w.press(QStringLiteral("btSaglabatPrece"));
        EXPECT_EQ(klerks.shown(), QStringList{QString::fromUtf8(g.zina)});
        EXPECT_EQ(riFokuss(r), lauks);
        EXPECT_EQ(riRindas(c(), h), 0);
        EXPECT_EQ(r->Dati->O_PRECE.state(), db::DataSet::State::Insert);
        w.type(lauks, bija);
    }
    EXPECT_EQ(w.text(QStringLiteral("NODOKLIS")), nodoklis);
    EXPECT_EQ(w.text(QStringLiteral("PIECENOJ")), atlaide);

    klerks.clearShown();
    w.type(QStringLiteral("DAUDZUMS"), QStringLiteral("-2"));
    w.type(QStringLiteral("PRECKOMENT"), QString(300, QLatin1Char('k')));
    EXPECT_EQ(w.text(QStringLiteral("PRECKOMENT")).size(), 250);
    w.press(QStringLiteral("btSaglabatPrece"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(db::scalar<QString>(
                  c(),
                  QStringLiteral("SELECT CAST(DAUDZUMS AS INTEGER) || '|' || CHAR_LENGTH(PRECKOMENT) FROM "
                                 "O_PRCOUT WHERE ISPAVOUT = :H AND ISPRECE = 6 AND CENA > 0"),
                  {{"H", h}}),
              QStringLiteral("-2|250"));
    EXPECT_EQ(riRindas(c(), h), 1);
}

// The keyboard walk of a line: Enter in the article goes to the quantity, in the quantity to the
// price, and in the price saves the line and starts the next at its article; Enter in the goods
// name opens the goods picker, whose choice goes on to the quantity.
TEST_F(KlerkaDiena, SalesLineEnterWalksTheFields) {
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    const qint64 h = riJaunaPavadzime(klerks, w, r);
    ASSERT_GT(h, 0);
    w.type(QStringLiteral("EdArtikuls"), QStringLiteral("4750000000055"), false);
    w.enter(QStringLiteral("EdArtikuls"));
    EXPECT_EQ(riFokuss(r), QStringLiteral("DAUDZUMS"));
    EXPECT_EQ(w.text(QStringLiteral("shPrece")), QStringLiteral("Rudzu maize 800 g"));
    w.type(QStringLiteral("DAUDZUMS"), QStringLiteral("4"), false);
    w.enter(QStringLiteral("DAUDZUMS"));
    EXPECT_EQ(riFokuss(r), QStringLiteral("CenuIzvele"));
    EXPECT_EQ(riRindas(c(), h), 0);
    w.enter(QStringLiteral("CenuIzvele"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(db::scalar<int>(c(),
                              QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPAVOUT = :H AND "
                                             "ISPRECE = 6 AND DAUDZUMS = 4"),
                              {{"H", h}}),
              1);
    EXPECT_EQ(r->Dati->O_PRECE.state(), db::DataSet::State::Insert);
    EXPECT_EQ(riFokuss(r), QStringLiteral("EdArtikuls"));

    w.type(QStringLiteral("shPrece"), QStringLiteral("Rudzu"), false);
    klerks.pick(QStringLiteral("Rudzu maize 800 g"));
    w.enter(QStringLiteral("shPrece"));
    EXPECT_EQ(r->Dati->O_PRECE.field(u"ISPRECE").asInt(), 6);
    EXPECT_EQ(riFokuss(r), QStringLiteral("DAUDZUMS"));
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// A header date that cannot be read is told by the field's name and the stored date comes back:
// left by Tab, the save that follows keeps the stored date; typed and saved at once, nothing is saved
// and the date keeps the focus.
TEST_F(KlerkaDiena, SalesHeaderDateThatCannotBeRead) {
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    KliksUzRindas(w, QStringLiteral("Kafejnīca Rīts"), QStringLiteral("grdO_PAVOUT"));
    const qint64 h = r->Dati->TekosaPavadzime();
    ASSERT_GT(h, 0);
    const auto datums = [&] {
        return db::scalar<QDateTime>(c(), QStringLiteral("SELECT DATUMS FROM O_PAVOUT WHERE ISN = :H"),
                                     {{"H", h}})
            .date();
    };
    const QDate bija = datums();
    ASSERT_TRUE(bija.isValid());
    const QString bijaTeksts = bija.toString(QStringLiteral("dd.MM.yyyy"));
    const QString zina = QStringLiteral("Laukā \"Datums\" nav derīgs datums: 31.02.2026");

    w.press(QStringLiteral("Labot"));
    w.type(QStringLiteral("edDatums"), QStringLiteral("31.02.2026"));
    EXPECT_EQ(klerks.shown(), QStringList{zina});
    EXPECT_EQ(w.text(QStringLiteral("edDatums")), bijaTeksts);
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(klerks.shown(), QStringList{zina});
    EXPECT_EQ(r->Dati->O_PAVADZ.state(), db::DataSet::State::Browse);
    EXPECT_EQ(datums(), bija);

    klerks.clearShown();
    w.press(QStringLiteral("Labot"));
    w.type(QStringLiteral("edDatums"), QStringLiteral("31.02.2026"), false);
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(klerks.shown(), QStringList{zina});
    EXPECT_EQ(w.text(QStringLiteral("edDatums")), bijaTeksts);
    EXPECT_EQ(riFokuss(r), QStringLiteral("edDatums"));
    EXPECT_EQ(r->Dati->O_PAVADZ.state(), db::DataSet::State::Edit);
    EXPECT_EQ(datums(), bija);
}

// A saved line made current in the lines list shows its own quantity and comment in the panel, in
// Latvian and in Russian alike, not what a new line proposes.
TEST_F(KlerkaDiena, SalesLinePanelShowsTheCurrentLinesQuantity) {
    Galvenais();
    for (const char* valoda : {"LV", "RU"}) {
        SCOPED_TRACE(valoda);
        testlib::IzveletiesValodu(z->dati, QString::fromLatin1(valoda));
        TIzrakstisana* r = GetIzrakstisana(forma.get(), z->dati);
        ASSERT_TRUE(r);
        testlib::showAndSettle(r);
        testlib::Window w = klerks.on(r);
        r->Lappuses->setCurrentWidget(r->Zovade);
        QCoreApplication::processEvents();
        db::DataSet* l = r->grdO_PRCOUT->dataSet();
        ASSERT_TRUE(l && l->active() && l->count() >= 2);
        const qint64 otra = l->value(1, u"ISN").toInt64();
        db::Query(c(), "UPDATE O_PRCOUT SET DAUDZUMS = 12, PRECKOMENT = 'svaiga' WHERE ISN = :I")
            .setParam(u"I", otra)
            .exec();
        c().shared().commitRetaining();
        l->refresh();
        // a new line proposes its quantity; leaving it for the saved one shows that line's own
        w.press(QStringLiteral("btJaunsPrece"));
        ASSERT_EQ(l->state(), db::DataSet::State::Insert);
        w.clickRow(0, QStringLiteral("grdO_PRCOUT"));
        int rinda = -1;
        for (int i = 0; i < l->count(); ++i)
            if (l->value(i, u"ISN").toInt64() == otra) rinda = i;
        ASSERT_GE(rinda, 0);
        w.clickRow(rinda, QStringLiteral("grdO_PRCOUT"));
        EXPECT_EQ(l->state(), db::DataSet::State::Browse);
        EXPECT_EQ(w.text(QStringLiteral("DAUDZUMS")), QStringLiteral("12"));
        EXPECT_EQ(w.text(QStringLiteral("PRECKOMENT")), QStringLiteral("svaiga"));
        delete r;
    }
}
