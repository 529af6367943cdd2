// The clerk sends orders from the orders register through the messaging tool, whose stand-in refuses
// chosen numbers (exit code 1): an order counts as sent only when every ticked number took it, by
// each number's own result; the clerk is told which numbers did not, and the window stays for another
// try. Several orders go unattended and are told in one message, each by its number.
#include "KlerkaFixture.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "platform/db/Sql.h"
#include "tests/testlib/Valoda.h"
#include <QAction>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>

namespace {

class RekiniWhatsappAtteikumiCels : public KlerkaDiena {
protected:
    void SetUp() override {
        KlerkaDiena::SetUp();
        skripts = tmp.file(QStringLiteral("zinas.py"));
        QFile f(skripts);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // logs each run and refuses the numbers listed in the file beside it
        f.write("import sys, json, os\n"
                "open(sys.argv[0] + '.log', 'a', encoding='utf-8').write(json.dumps(sys.argv[1:]) + '\\n')\n"
                "a = sys.argv[0] + '.atteikt'\n"
                "sys.exit(1 if os.path.exists(a) and sys.argv[2] in open(a).read().split() else 0)\n");
        f.close();
        reg::RegKey r;
        r.openKey(reg::root() + QStringLiteral("\\Whatsapp"), true);
        r.writeString(QStringLiteral("Komanda"), QStringLiteral("python3 ") + skripts);
        reg::RegKey w;
        w.openKey(reg::root() + QStringLiteral("\\RekiniWhatsapp"), true);
        w.writeInteger(QStringLiteral("RekinaForma"), 1);
    }
    void Atteikt(const QStringList& numuri) {
        QFile f(skripts + QStringLiteral(".atteikt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(numuri.join(QLatin1Char('\n')).toUtf8());
        QFile::remove(skripts + QStringLiteral(".log"));
    }
    // The numbers each "send-file" run was given, in order.
    QStringList FailiUz() const {
        QFile f(skripts + QStringLiteral(".log"));
        QStringList r;
        if (!f.open(QIODevice::ReadOnly)) return r;
        for (const QByteArray& l : f.readAll().split('\n')) {
            const QJsonArray a = QJsonDocument::fromJson(l).array();
            if (a.size() > 1 && a[0].toString() == QLatin1String("send-file")) r << a[1].toString();
        }
        return r;
    }
    // The demo order numbered `nr` sent to `numuri` (its unit's phones, the client's mobile left empty),
    // unsent.
    int Pasutijums(const QString& nr, const QStringList& numuri) {
        const int isn = db::scalar<int>(c(), QStringLiteral("SELECT ISN FROM O_PASPAV WHERE NR_PAVADZ = :N"),
                                        {{"N", nr}});
        const int vieniba = int(db::insertReturning(
            c(),
            QStringLiteral("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, TELEFONS1, TELEFONS2) SELECT ISKLIENT, "
                           "'Noliktava', :A, :B FROM O_PASPAV WHERE ISN = :P RETURNING ISN"),
            {{"A", numuri.value(0)}, {"B", numuri.value(1)}, {"P", isn}}));
        db::Query u(c(),
                    QStringLiteral("UPDATE O_PASPAV SET FTP_STATUSS = NULL, ISKLSTRV = :S WHERE ISN = :P"));
        u.setParam(u"S", vieniba).setParam(u"P", isn);
        u.exec();
        db::Query k(c(), QStringLiteral("UPDATE N_KLIENT SET MOBTELEFONS = NULL WHERE ISN = "
                                        "(SELECT ISKLIENT FROM O_PASPAV WHERE ISN = :P)"));
        k.setParam(u"P", isn);
        k.exec();
        c().shared().commitRetaining();
        return isn;
    }
    int Atzime(int isn) {
        return db::scalar<int>(c(),
                               QStringLiteral("SELECT COALESCE(FTP_STATUSS, 0) FROM O_PASPAV WHERE ISN = :P"),
                               {{"P", isn}});
    }
    TPasutijumi* Registrs() {
        auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
        EXPECT_TRUE(r);
        return r;
    }
    void Sutit(TPasutijumi* r, const QStringList& numuri) {
        testlib::Window w = klerks.on(r);
        for (const QString& nr : numuri)
            w.markRow(w.findRow(nr, QStringLiteral("grdO_PASPAV")), QStringLiteral("grdO_PASPAV"));
        QAction* a = r->Komanda(QStringLiteral("RekinsWhatsapp"));
        ASSERT_TRUE(a && a->isEnabled());
        a->trigger();
    }
    QString skripts;
};

// A refused first, last or only number: the numbers after it are still tried, the order stays unsent,
// the clerk learns who has the invoice and who has not, and the window stays open.
TEST_F(RekiniWhatsappAtteikumiCels, ARefusedNumberLeavesTheOrderUnsentAndIsNamed) {
    const struct {
        const char* gadijums;
        QStringList numuri, atteikti;
        QString zina;
    } gadijumi[] = {
        {"pirmais",
         {"20000001", "20000002"},
         {"20000001"},
         "Rēķins nosūtīts uz 20000002; nav nosūtīts uz 20000001\n"
         "20000001: ziņu rīks beidzās ar kļūdas kodu 1"},
        {"pēdējais",
         {"20000001", "20000002"},
         {"20000002"},
         "Rēķins nosūtīts uz 20000001; nav nosūtīts uz 20000002\n"
         "20000002: ziņu rīks beidzās ar kļūdas kodu 1"},
        {"vienīgais",
         {"20000003"},
         {"20000003"},
         "Rēķins nav nosūtīts uz 20000003\n20000003: ziņu rīks beidzās ar kļūdas kodu 1"},
    };
    TPasutijumi* r = Registrs();
    ASSERT_TRUE(r);
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.gadijums);
        const int p = Pasutijums(QStringLiteral("1"), g.numuri);
        Atteikt(g.atteikti);
        klerks.clearShown();
        bool atverts = false;
        klerks.inDialog([&](testlib::Window& d) {
            d.press(QStringLiteral("Sūtīt"));
            atverts = d.widget()->isVisible();
            if (atverts) d.press(QStringLiteral("Aizvērt"));
        });
        Sutit(r, {QStringLiteral("1")});
        EXPECT_EQ(FailiUz(), g.numuri);
        EXPECT_EQ(Atzime(p), 0);
        EXPECT_EQ(klerks.shown(), QStringList{g.zina});
        EXPECT_TRUE(atverts);
        r->grdO_PASPAV->clearMarks();
    }
}

// Two orders marked: the one whose numbers all took it is marked sent, the other is named by its
// number in the one message that closes the run.
TEST_F(RekiniWhatsappAtteikumiCels, SeveralOrdersAreToldOnceByTheirNumbers) {
    const int labs = Pasutijums(QStringLiteral("1"), {QStringLiteral("20000001")});
    const int atteikts =
        Pasutijums(QStringLiteral("2"), {QStringLiteral("20000002"), QStringLiteral("20000004")});
    Atteikt({QStringLiteral("20000004")});
    TPasutijumi* r = Registrs();
    ASSERT_TRUE(r);
    Sutit(r, {QStringLiteral("1"), QStringLiteral("2")});
    EXPECT_EQ(FailiUz(), (QStringList{"20000001", "20000002", "20000004"}));
    EXPECT_EQ(Atzime(labs), 1);
    EXPECT_EQ(Atzime(atteikts), 0);
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral(
                                  "Nav nosūtīti:\n2: Nav nosūtīts uz 20000004 (ziņu rīks beidzās ar kļūdas "
                                  "kodu 1)")});
}

// In English the run's one message is English through and through, each order's refusal among it.
TEST_F(RekiniWhatsappAtteikumiCels, SeveralOrdersAreToldInTheSessionsLanguage) {
    Pasutijums(QStringLiteral("1"), {QStringLiteral("20000001")});
    Pasutijums(QStringLiteral("2"), {QStringLiteral("20000004")});
    Atteikt({QStringLiteral("20000004")});
    TPasutijumi* r = Registrs();
    ASSERT_TRUE(r);
    const auto lv = qScopeGuard([this] { testlib::IzveletiesValodu(z->dati, QStringLiteral("LV")); });
    testlib::IzveletiesValodu(z->dati, QStringLiteral("EN"));
    Sutit(r, {QStringLiteral("1"), QStringLiteral("2")});
    EXPECT_EQ(klerks.shown(),
              QStringList{QStringLiteral(
                  "Not sent:\n2: Not sent to 20000004 (the messaging tool ended with error code 1)")});
}

} // namespace
