// The jobs' frame as one table: each failing check with its code and no process line, a job
// declined while another runs, the stamp written at the end, an error escaping the worker that
// clears the busy flag and stamps nothing, and a job the user stopped.
#include "exchange/eshop/EShopDarbi.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Error.h"
#include "platform/registry/RegKey.h"
#include "tests/testlib/TempDir.h"
#include <QStringList>
#include <gtest/gtest.h>

namespace {

TEST(EShopDarbi, ChecksBusyDeclineStampsAndAnEscapingError) {
    testlib::TempDir tmp;
    reg::setFile(tmp.file(QStringLiteral("reg.ini")));
    QStringList saraksts, kastes, kludas;
    EShopDarbuRamis r;
    r.procesaZinojums = [&](const QString& t) { saraksts << t; };
    r.pazinojums = [&](const QString& t) { kastes << t; };
    r.kluda = [&](const QString& tags, const QString& t) { kludas << tags + QLatin1Char(' ') + t; };
    const QDateTime pulkstenis(QDate(2026, 12, 15), QTime(10, 3, 27));
    r.pulkstenis = [&] { return pulkstenis; };
    const EShopParametri labi{QStringLiteral("ftp.veikals.lv"), QStringLiteral("u"), QStringLiteral("p"),
                              QStringLiteral("3,7,"), 1};
    const struct {
        void (*mainit)(EShopParametri&);
        int kods;
        const char* teksts;
    } parbaudes[] = {
        {[](EShopParametri& p) { p.ftpVieta.clear(); }, -1, "Nav ievadīta FTP adrese !!!"},
        {[](EShopParametri& p) { p.ftpLietotajs.clear(); }, -2, "Nav ievadīts FTP lietotāja vārds !!!"},
        {[](EShopParametri& p) { p.ftpParole.clear(); }, -3, "Nav ievadīts FTP lietotāja parole !!!"},
        {[](EShopParametri& p) { p.atlikumuNodalas.clear(); }, -4, "Nav izvēlēta atlikumu nodaļa !!!"},
        {[](EShopParametri& p) { p.nodalaIn = 0; }, -6, "Nav izvēlēta nodaļa, kurā importēt !!!"},
        {[](EShopParametri& p) { p.ftpVieta = QStringLiteral("  "); }, 1, nullptr}, // blanks pass
    };
    for (const auto& c : parbaudes) {
        EShopParametri p = labi;
        c.mainit(p);
        kastes.clear();
        EXPECT_EQ(r.ParbaudaParametrus(p), c.kods);
        EXPECT_EQ(kastes, c.teksts ? QStringList{QString::fromUtf8(c.teksts)} : QStringList{});
        if (c.kods < 0) EXPECT_FALSE(r.Palaist(EShopDarbs::Atlikumi, p, [] { ADD_FAILURE(); }));
    }
    EXPECT_TRUE(saraksts.isEmpty());

    // a second job pressed while the lists run is declined; the lists go on and stamp their end
    bool atlikumi = true;
    EXPECT_TRUE(r.Palaist(EShopDarbs::Saraksti, labi, [&] {
        atlikumi = r.Palaist(EShopDarbs::Atlikumi, labi, [] { ADD_FAILURE(); });
    }));
    EXPECT_FALSE(atlikumi);
    EXPECT_EQ(saraksts, (QStringList{"Sāk sarakstu sūtīšanu ...", "Nepilda atlikumu sūtīšanu - pildās cits process",
                                     "Saraksti aizsūtīti"}));
    reg::RegKey k;
    ASSERT_TRUE(k.openKey(reg::root() + QStringLiteral("\\WWWExp"), false));
    EXPECT_EQ(k.readDateTime(QStringLiteral("LastKlasif")), pulkstenis);
    EXPECT_FALSE(k.valueExists(QStringLiteral("LastAtlikumi")));

    // an error escaping the worker: reported, no stamp, and the next job still starts
    saraksts.clear();
    EXPECT_FALSE(r.Palaist(EShopDarbs::Pasutijumi, labi, [] { throw core::Error(QStringLiteral("savienojums zudis")); }));
    EXPECT_FALSE(r.notiek());
    EXPECT_EQ(kludas, QStringList{"TWWWEksports::ReceivePasutijumi savienojums zudis"});
    reg::RegKey k2;
    k2.openKey(reg::root() + QStringLiteral("\\WWWExp"), false);
    EXPECT_FALSE(k2.valueExists(QStringLiteral("LastReceive")));
    EXPECT_TRUE(r.Palaist(EShopDarbs::Vesture, labi, {}));

    // stopped by the user: said in the process list, no error, no stamp, and the flag is free again
    saraksts.clear();
    kludas.clear();
    EXPECT_FALSE(r.Palaist(EShopDarbs::Atlikumi, labi, [] { throw core::Cancelled(); }));
    EXPECT_EQ(saraksts, (QStringList{"Sāk atlikumu sūtīšanu ...", "Darbs pārtraukts"}));
    EXPECT_TRUE(kludas.isEmpty());
    EXPECT_FALSE(r.notiek());
    reg::RegKey k3;
    k3.openKey(reg::root() + QStringLiteral("\\WWWExp"), false);
    EXPECT_FALSE(k3.valueExists(QStringLiteral("LastAtlikumi")));
}

} // namespace
