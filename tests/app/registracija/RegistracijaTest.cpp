#include "app/AutomatiskieProcesi.h"
#include "app/Logi.h"
#include "common/data/Accessors.h"

#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A window of a library in a folder of its own reaches the main menu's table and opens by its name,
// though nothing in app/ names it: linking the library is all it takes.
TEST(Registracija, ALibrarysWindowReachesTheMenuWithoutTheShellNamingIt) {
    VisiLogi();
    const std::vector<QString> b = RegistretasBibliotekas();
    EXPECT_NE(std::find(b.begin(), b.end(), QStringLiteral("test_paraugs_logi")), b.end());
    // the shell's libraries register themselves the same way
    for (const char* v : {"documents_sanemsana", "exchange_warehouse", "service_riki"})
        EXPECT_NE(std::find(b.begin(), b.end(), QString::fromLatin1(v)), b.end()) << v;

    LogaIeraksts* rinda = AtrastLogu(QStringLiteral("Paraugs1"));
    ASSERT_TRUE(rinda && rinda->pieeja);
    EXPECT_EQ(rinda->logs, QStringLiteral("TParaugs"));
    const std::unique_ptr<QWidget> w(rinda->pieeja(nullptr));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->objectName(), QStringLiteral("Paraugs"));
    // a lower library opens it by name, and gets the same window
    RegistretLogusZemakajiem();
    EXPECT_EQ(OpenWindow(Window("Paraugs"), nullptr), w.get());
}

// Every job the main window's timers know is registered by the library that does the work, and the shell
// hands each its window and clock; a library's own job reaches the registry the same way.
TEST(Registracija, EveryScheduledJobComesFromItsLibrary) {
    TAutomatiskieProcesi p;
    const QDateTime pulkstenis(QDate(2026, 3, 2), QTime(6, 30));
    p.Pulkstenis = [pulkstenis] { return pulkstenis; };
    QWidget galvenais;
    RegistretAutomatiskosDarbus(p, &galvenais);
    for (const QString& n : TAutomatiskieProcesi::DarbuNosaukumi()) EXPECT_TRUE(p.IrDarbs(n)) << n.toStdString();

    const auto d = VisiLogi().darbi().find(QStringLiteral("ParaugsDarbs"));
    ASSERT_NE(d, VisiLogi().darbi().end());
    const DarbaVide v{&galvenais, p.Pulkstenis, {}};
    EXPECT_FALSE(d->second(v));
    QWidget* w = OpenWindow(Window("Paraugs"), nullptr);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->parentWidget(), &galvenais);
    EXPECT_EQ(w->property("palaists").toString(), QStringLiteral("2026-03-02T06:30:00"));
    delete w;
}

} // namespace
