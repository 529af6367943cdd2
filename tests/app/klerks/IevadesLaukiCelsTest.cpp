#include "AtskaisuHubaCels.h"
#include "KlerkaFixture.h"
#include "KlerkaSoli.h"
#include "common/output/Excelexport.h"
#include "documents/apmaksas/ApmaksasForm.h"
#include "documents/atlikumi/AtlikumiForm.h"
#include "documents/izrakstisana/logs/IzrakstisanaFiltrsForm.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/parcenosana/ParcenosanaForm.h"
#include "documents/parvietosana/ParvietosanaForm.h"
#include "platform/core/DayNumber.h"
#include "platform/db/Sql.h"
#include "reports/clients/AtskKlientiForm.h"
#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

// What the clerk types into the fields of the registers is what they hold: a date exactly as typed or
// a message, a field reached by Enter typed over whole, a sum that takes no letters.

namespace {

// The clerk types `teksts` at the focus, key by key, as after Enter moved it on.
void rakstit(const QString& teksts) {
    for (const QChar ch : teksts) {
        QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
        QApplication::processEvents();
    }
}

QString fokuss(QWidget* logs) {
    QWidget* f = logs->focusWidget();
    return f ? f->objectName() : QString();
}

const QString kDivciparuGads =
    QStringLiteral("Laukā \"%1\" jāievada datums dd.mm.gggg; \"%2\" nav pareizs datums.");

} // namespace

// A payment's date, a sales waybill's and a stock-taking act's take the same texts the same way: the
// year written whole, the day and month with one digit or two; a year of two digits is no date there,
// told at the field, never read as a day of the year the field showed.
TEST_F(KlerkaDiena, TypedDatesReadTheSameInEveryRegister) {
    core::setTodayForTests(QDate(2027, 1, 1));
    const struct {
        const char* teksts;
        QDate datums; // invalid: refused
    } gadijumi[] = {
        {"20.12.26", {}},
        {"15.01.25", {}},
        {"05.03.2026", {2026, 3, 5}},
        {"1.2.2026", {2026, 2, 1}},
    };

    auto* apm = Atvert<TApmaksas>({QStringLiteral("Dati"), QStringLiteral("Apmaksa")});
    ASSERT_TRUE(apm);
    testlib::Window a = klerks.on(apm);
    a.press(QStringLiteral("BtNew"));
    auto* apmDatums = apm->findChild<QDateEdit*>(QStringLiteral("APMAKS_DAT"));
    ASSERT_TRUE(apmDatums);
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.teksts);
        klerks.clearShown();
        const QDate bija = apmDatums->date();
        a.type(QStringLiteral("APMAKS_DAT"), QString::fromLatin1(g.teksts));
        if (g.datums.isValid()) {
            EXPECT_EQ(klerks.shown(), QStringList());
            EXPECT_EQ(apmDatums->date(), g.datums);
        } else {
            EXPECT_EQ(klerks.shown(), QStringList(kDivciparuGads.arg(QStringLiteral("Apmaksas dat."),
                                                                     QString::fromLatin1(g.teksts))));
            EXPECT_EQ(apmDatums->date(), bija);
        }
    }
    apm->close();

    auto* izr = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(izr);
    testlib::Window w = klerks.on(izr);
    klerkasoli::IzrakstisanasGalva(klerks, w);
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.teksts);
        klerks.clearShown();
        const QString bija = w.text(QStringLiteral("edDatums"));
        w.type(QStringLiteral("edDatums"), QString::fromLatin1(g.teksts));
        if (g.datums.isValid()) {
            EXPECT_EQ(klerks.shown(), QStringList());
            EXPECT_EQ(w.text(QStringLiteral("edDatums")), g.datums.toString(QStringLiteral("dd.MM.yyyy")));
        } else {
            EXPECT_EQ(klerks.shown().size(), 1);
            EXPECT_EQ(w.text(QStringLiteral("edDatums")), bija);
        }
    }
    // the last one typed is the one saved
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(db::scalarValue(c(), QStringLiteral("SELECT DATUMS FROM O_PAVOUT WHERE ISN = :H"),
                              {{"H", izr->Dati->TekosaPavadzime()}})
                  .toDateTime()
                  .date(),
              QDate(2026, 2, 1));
    izr->close();

    auto* atl = Atvert<TAtlikumi>({QStringLiteral("Dati"), QStringLiteral("Inventarizācijas dati")});
    ASSERT_TRUE(atl);
    testlib::Window s = klerks.on(atl);
    s.press(QStringLiteral("BtNew"));
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.teksts);
        klerks.clearShown();
        s.type(QStringLiteral("EditDATUMS"), QString::fromLatin1(g.teksts));
        // the field shows what it holds as the system writes dates; a date it cannot read stays to be
        // mended, told
        EXPECT_EQ(klerks.shown().size(), g.datums.isValid() ? 0 : 1);
        EXPECT_EQ(s.text(QStringLiteral("EditDATUMS")), g.datums.isValid()
                                                            ? g.datums.toString(QStringLiteral("dd.MM.yyyy"))
                                                            : QString::fromLatin1(g.teksts));
    }
    s.type(QStringLiteral("EditNR_PAVADZ"), QStringLiteral("INV-9"));
    klerks.pick(QStringLiteral("Veikals Centrs"));
    s.press(QStringLiteral("BtNodala"));
    s.press(QStringLiteral("BtSave"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(db::scalarValue(c(), QStringLiteral("SELECT DATUMS FROM O_PRATL_PAV WHERE NR_PAVADZ = 'INV-9'"))
                  .toDateTime()
                  .date(),
              QDate(2026, 2, 1));
}

// A report's period typed with a two-digit year is told, not read as a day of the year it showed: at
// its start and at its end, each keeping the date it held, as the report's title then shows.
TEST_F(KlerkaDiena, ReportPeriodTypedWithATwoDigitYearIsTold) {
    DemoDiena();
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    auto* h = Atvert<TAtskKlienti>({QStringLiteral("Atskaites"), QStringLiteral("Atskaites par klientiem")});
    ASSERT_TRUE(h);
    testlib::Window w = klerks.on(h);
    ASSERT_EQ(h->DatumsLidz->date(), QDate(2026, 1, 31));
    const struct {
        QDateEdit* lauks;
        const char* teksts;
    } gadijumi[] = {{h->DatumsNo, "15.01.26"}, {h->DatumsLidz, "31.01.26"}};
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.teksts);
        klerks.clearShown();
        const QString bija = w.text(g.lauks->objectName());
        w.type(g.lauks->objectName(), QString::fromLatin1(g.teksts));
        EXPECT_EQ(w.text(g.lauks->objectName()), bija);
        ASSERT_EQ(klerks.shown().size(), 1);
        EXPECT_TRUE(klerks.shown().front().contains(QLatin1Char('"') + QString::fromLatin1(g.teksts) +
                                                    QLatin1Char('"')))
            << klerks.shown().front().toStdString();
    }
    klerks.clearShown();
    w.type(h->DatumsNo->objectName(), QStringLiteral("15.1.2026"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(h->DatumsNo->date(), QDate(2026, 1, 15));
    h->Lappuses->setCurrentWidget(h->tabPirktspeja);
    QCoreApplication::processEvents();
    const QString l = skatit(klerks, h, QStringLiteral("btPrintPirktspPaMenesiem"));
    EXPECT_TRUE(l.contains(QStringLiteral("PIRKTSPĒJA PA MĒNEŠIEM 15.01.2026-31.01.2026")))
        << l.left(2000).toStdString() << klerks.shown().join(QLatin1Char('|')).toStdString();
    DokumentuIzvade::AtskaisuKatalogs.clear();
}

// The period of a register's filter: a date the clerk typed stays through an impossible one and a
// two-digit year typed over it, each told, and is the end of the period the list is then read with,
// in the sales register and in the payments.
TEST_F(KlerkaDiena, RefusedDateInARegistersFilterKeepsThePeriod) {
    DemoDiena();
    const auto periodaBeigas = [&](testlib::Window& d) {
        d.type(QStringLiteral("DatumsLidz"), QStringLiteral("15.01.2026"));
        for (const char* teksts : {"31.02.2026", "15.01.26"}) {
            SCOPED_TRACE(teksts);
            klerks.clearShown();
            d.type(QStringLiteral("DatumsLidz"), QString::fromLatin1(teksts));
            ASSERT_EQ(klerks.shown().size(), 1);
            EXPECT_TRUE(klerks.shown().front().contains(QLatin1Char('"') + QString::fromLatin1(teksts) +
                                                        QLatin1Char('"')))
                << klerks.shown().front().toStdString();
            EXPECT_EQ(d.text(QStringLiteral("DatumsLidz")), QStringLiteral("15.01.2026"));
        }
    };

    auto* izr = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(izr);
    klerks.inDialog([&](testlib::Window& d) {
        periodaBeigas(d);
        d.press(QStringLiteral("btApstiprintaAtlasi"));
    });
    klerks.on(izr).press(QStringLiteral("BtFiltrs"));
    EXPECT_EQ(core::dateText(izr->Filtrs->Filtrs().DatumsLidz), QStringLiteral("15.01.2026"));
    izr->close();

    auto* apm = Atvert<TApmaksas>({QStringLiteral("Dati"), QStringLiteral("Apmaksa")});
    ASSERT_TRUE(apm);
    klerks.inDialog([&](testlib::Window& d) {
        d.tick(QStringLiteral("chkVisiDatumi"), false);
        periodaBeigas(d);
        d.press(QStringLiteral("btApstiprinat"));
    });
    klerks.on(apm).press(QStringLiteral("BtFiltrs"));
    EXPECT_FALSE(apm->Filtrs.visiDatumi);
    EXPECT_EQ(core::dateText(apm->Filtrs.lidz), QStringLiteral("15.01.2026"));
    klerks.clearShown();
}

// Enter after a found article takes the clerk to the quantity, whose proposed 1 the typed quantity
// replaces: in a sales line and in a transfer line.
TEST_F(KlerkaDiena, QuantityReachedByEnterIsTypedOver) {
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    klerkasoli::IzrakstisanasGalva(klerks, w);
    w.press(QStringLiteral("BtSave"));
    r->activateWindow();
    (void)QTest::qWaitForWindowActive(r, 2000);
    const qint64 h = r->Dati->TekosaPavadzime();
    ASSERT_GT(h, 0);
    w.type(QStringLiteral("EdArtikuls"), QStringLiteral("4750000000055"), false);
    w.enter(QStringLiteral("EdArtikuls"));
    ASSERT_EQ(fokuss(r), QStringLiteral("DAUDZUMS"));
    ASSERT_EQ(w.text(QStringLiteral("DAUDZUMS")), QStringLiteral("1"));
    rakstit(QStringLiteral("12"));
    EXPECT_EQ(w.text(QStringLiteral("DAUDZUMS")), QStringLiteral("12"));
    w.enter(QStringLiteral("DAUDZUMS"));
    w.enter(QStringLiteral("CenuIzvele"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(
        db::scalar<int>(c(),
                        QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPAVOUT = :H AND ISPRECE = 6 "
                                       "AND DAUDZUMS = 12"),
                        {{"H", h}}),
        1);
    r->close();

    auto* p = Atvert<To_parpav>({QStringLiteral("Dati"), QStringLiteral("Pārvietošana")});
    ASSERT_TRUE(p);
    testlib::Window t = klerks.on(p);
    t.press(QStringLiteral("BtNew"));
    klerks.pick(QStringLiteral("Centrālā noliktava"));
    t.press(QStringLiteral("BtNodalaNo"));
    klerks.pick(QStringLiteral("Veikals Centrs"));
    t.press(QStringLiteral("BtNodalaUz"));
    t.type(QStringLiteral("EditNR_PAVADZ"), QStringLiteral("5"));
    t.press(QStringLiteral("BtSave"));
    ASSERT_EQ(klerks.shown(), QStringList());
    t.type(QStringLiteral("EdArtikuls"), QStringLiteral("4750000000055"), false);
    t.enter(QStringLiteral("EdArtikuls"));
    ASSERT_EQ(fokuss(p), QStringLiteral("DAUDZUMS"));
    rakstit(QStringLiteral("10"));
    EXPECT_EQ(t.text(QStringLiteral("DAUDZUMS")), QStringLiteral("10"));
}

// In a repricing line Enter after a typed article finds the goods, as in a sales line, and goes on to
// the quantity; the goods window is not opened.
TEST_F(KlerkaDiena, RepricingArticleEnterFindsTheGoods) {
    auto* f = Atvert<TParcenosana>({QStringLiteral("Dati"), QStringLiteral("Pārcenošana")});
    ASSERT_TRUE(f);
    testlib::Window w = klerks.on(f);
    w.press(QStringLiteral("BtNew"));
    w.press(QStringLiteral("BtSave"));
    ASSERT_EQ(f->Lappuses->currentWidget(), f->Zovade) << klerks.shown().join('\n').toStdString();
    f->activateWindow();
    (void)QTest::qWaitForWindowActive(f, 2000);
    const QStringList bija = klerks.dialogsRun();
    w.type(QStringLiteral("EdArtikuls"), QStringLiteral("4750000000055"), false);
    w.enter(QStringLiteral("EdArtikuls"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(klerks.dialogsRun(), bija);
    EXPECT_EQ(w.text(QStringLiteral("shPrece")), QStringLiteral("Rudzu maize 800 g"));
    EXPECT_EQ(fokuss(f), QStringLiteral("DAUDZUMS"));
}

// A new payment: the clerk leaves the proposed date with a click into "Kods" and types the client's
// code there; the sum takes no letters.
TEST_F(KlerkaDiena, PaymentCodeTypedAfterAClickStaysInTheCode) {
    auto* r = Atvert<TApmaksas>({QStringLiteral("Dati"), QStringLiteral("Apmaksa")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    w.press(QStringLiteral("BtNew"));
    auto* kods = r->findChild<QLineEdit*>(QStringLiteral("ShIdKods"));
    auto* summa = r->findChild<QLineEdit*>(QStringLiteral("APMAKS_SUM"));
    ASSERT_TRUE(kods && summa);
    r->findChild<QDateEdit*>(QStringLiteral("APMAKS_DAT"))->setFocus();
    QApplication::processEvents();
    const QString bijaSumma = summa->text();
    QTest::mouseClick(kods, Qt::LeftButton, {}, QPoint(4, kods->height() / 2));
    QApplication::processEvents();
    rakstit(QStringLiteral("KR"));
    EXPECT_EQ(kods->text(), QStringLiteral("KR"));
    EXPECT_EQ(summa->text(), bijaSumma);

    w.type(QStringLiteral("APMAKS_SUM"), QStringLiteral("KR12.5"));
    EXPECT_EQ(summa->text(), QStringLiteral("12.5"));
}
