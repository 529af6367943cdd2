#include "documents/izrakstisana/riki/IzrakstSvari.h"
#include "platform/registry/RegKey.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TempDir.h"
#include <QFile>
#include <QThread>

namespace {

// Two stand-in scales programs in a folder of their own: each run takes the next line of its
// readings file into V.TXT ("-" writes nothing), as a scale's program would leave its weight. It takes a
// moment as a scale does, so two runs in a row never leave V.TXT with one time stamp (the file system
// stamps a write to a few milliseconds, and an unchanged stamp is how an earlier weighing is told).
class IzrakstSvariTests : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        reg::setFile(dir.file(QStringLiteral("reg.ini")));
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS) VALUES (401, 'Alfa')");
        commit();
        s.Mape = dir.path();
        for (int i = 0; i < 2; ++i) {
            s.Programma[i] = QStringLiteral("as%1.sh").arg(i + 1);
            QFile f(dir.file(s.Programma[i]));
            f.open(QIODevice::WriteOnly);
            f.write(QStringLiteral(
                        "#!/bin/sh\nr=$(head -n 1 rad%1.txt)\ntail -n +2 rad%1.txt > rad.tmp\nmv rad.tmp "
                        "rad%1.txt\nsleep 0.02\n[ \"$r\" = \"-\" ] || echo \"$r\" > V.TXT\n")
                        .arg(i + 1)
                        .toUtf8());
            f.close();
            f.setPermissions(f.permissions() | QFile::ExeOwner);
        }
    }
    void radijumi(int svari, const QStringList& r) {
        QFile f(dir.file(QStringLiteral("rad%1.txt").arg(svari)));
        f.open(QIODevice::WriteOnly);
        f.write((r.join(u'\n') + u'\n').toUtf8());
    }
    void taras(const char* v) {
        izpildit(QStringLiteral("UPDATE N_KLIENT SET %1 WHERE ISN=401").arg(QLatin1String(v)));
        commit();
    }
    std::array<double, 5> tagad() { return KlientaTaras(c(), 401); }
    SvaruSaites saites(int izvele, int masina = -1) {
        return {[izvele] { return izvele; },
                [this, masina](const std::vector<double>& v) {
                    saraksts = v;
                    return masina;
                },
                [this](const QString& z) { zinas << z; }};
    }
    testlib::TempDir dir;
    SvaruIestatijumi s;
    std::vector<double> saraksts;
    QStringList zinas;
};

TEST_F(IzrakstSvariTests, EntryStoresTheTareInTheFirstFreeSlot) {
    taras("TARA_KG=0, TARA_KG2=5200, TARA_KG3=0, TARA_KG4=0, TARA_KG5=0");
    radijumi(1, {"5400 kg", "1500kg"});
    SvertIebraucot(c(), d.LietotajaDati(), 401, s, saites(0));
    EXPECT_EQ(tagad(), (std::array<double, 5>{5400, 5200, 0, 0, 0}));
    // with a trailer on scales 1 both readings come from it and add up in one slot
    radijumi(1, {"5000 kg", "1500 kg"});
    radijumi(2, {"9 kg"});
    SvertIebraucot(c(), d.LietotajaDati(), 401, s, saites(2));
    EXPECT_EQ(tagad(), (std::array<double, 5>{5400, 5200, 6500, 0, 0}));
    EXPECT_EQ(zinas, QStringList{PiekabesZina});
    // five vehicles inside: nothing is stored
    taras("TARA_KG=1, TARA_KG2=2, TARA_KG3=3, TARA_KG4=4, TARA_KG5=5");
    radijumi(1, {"5000 kg"});
    SvertIebraucot(c(), d.LietotajaDati(), 401, s, saites(0));
    EXPECT_EQ(tagad(), (std::array<double, 5>{1, 2, 3, 4, 5}));
    // "Nesvērt vispār"
    taras("TARA_KG=0");
    radijumi(1, {"5000 kg"});
    SvertIebraucot(c(), d.LietotajaDati(), 401, s, saites(4));
    EXPECT_EQ(tagad()[0], 0);
}

TEST_F(IzrakstSvariTests, ExitGivesTonnesOverTheChosenTare) {
    taras("TARA_KG=5400, TARA_KG2=0, TARA_KG3=6100, TARA_KG4=0, TARA_KG5=0");
    radijumi(2, {"26100 kg"});
    std::optional<double> t = SvertIzbraucot(c(), d.LietotajaDati(), 401, s, saites(1));
    ASSERT_TRUE(t.has_value());
    EXPECT_NEAR(*t, 20, 1e-9);
    EXPECT_TRUE(saraksts.empty()); // two tares: no question
    EXPECT_EQ(tagad(), (std::array<double, 5>{5400, 0, 0, 0, 0}));

    taras("TARA_KG=5400, TARA_KG2=0, TARA_KG3=6100, TARA_KG4=7000, TARA_KG5=0");
    radijumi(1, {"16100 kg"});
    t = SvertIzbraucot(c(), d.LietotajaDati(), 401, s, saites(0, 1));
    EXPECT_EQ(saraksts, (std::vector<double>{5400, 6100, 7000}));
    EXPECT_NEAR(t.value_or(-1), 10, 1e-9);
    EXPECT_EQ(tagad(), (std::array<double, 5>{5400, 0, 0, 7000, 0}));

    // no tare recorded: the first reading sets nothing, the trailer's is still added
    taras("TARA_KG=0, TARA_KG4=0");
    radijumi(1, {"10000 kg", "2000 kg"});
    t = SvertIzbraucot(c(), d.LietotajaDati(), 401, s, saites(2));
    EXPECT_NEAR(t.value_or(-1), 2, 1e-9);
}

TEST_F(IzrakstSvariTests, StaleOrUnreadableReadingsCountForNothing) {
    EXPECT_EQ(SvaraNolasijums(QStringLiteral("5400")), std::nullopt);
    EXPECT_EQ(SvaraNolasijums(QStringLiteral(" 5400,5 kg")), 5400.5);
    taras("TARA_KG=6000");
    {
        QFile v(dir.file(QStringLiteral("V.TXT")));
        v.open(QIODevice::WriteOnly);
        v.write("9999 kg\n");
    }
    QThread::msleep(20);
    radijumi(1, {"-", "-"});
    EXPECT_EQ(SvertIzbraucot(c(), d.LietotajaDati(), 401, s, saites(0)), std::nullopt);
    EXPECT_EQ(tagad()[0], 6000); // the slot stays taken
    ASSERT_EQ(zinas.size(), 1);
    EXPECT_TRUE(zinas[0].contains(QStringLiteral("V.TXT"))) << zinas[0].toStdString();
    taras("TARA_KG=0");
    radijumi(1, {"sveiki"});
    zinas.clear();
    SvertIebraucot(c(), d.LietotajaDati(), 401, s, saites(0));
    EXPECT_EQ(tagad()[0], 0);
    EXPECT_EQ(zinas, QStringList{QStringLiteral("Svaru nolasījums nav skaitlis: sveiki")});
    // without either program nothing runs and nothing is asked
    s.Programma[0] = s.Programma[1] = QStringLiteral("nav.sh");
    bool jautats = false;
    SvaruSaites x = saites(0);
    x.kurSvert = [&] { return jautats = true, 0; };
    SvertIebraucot(c(), d.LietotajaDati(), 401, s, x);
    EXPECT_FALSE(jautats);
    EXPECT_EQ(LasitSvaruIestatijumus().Programma[0], QStringLiteral("AS1.EXE"));
}

} // namespace
