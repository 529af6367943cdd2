/*
 * Tests how client addresses become mailto links. Fixture helpers add clients and their addresses,
 * the window or EpastaSaites builds the links, and a hook in place of the link opener collects
 * them in saites, so no mail program starts. The tests cover encoding, splitting into batches,
 * newsletter mode and the narrowing by client and client group from the shared selection dialog.
 */
#include "settings/E_MailSend.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/db/Condition.h"
#include "platform/proc/Proc.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Modal.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

class E_MailSendTest : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        // Returning true reports the link as opened.
        proc::setOpenLink([this](const QString& s) {
            saites << s;
            return true;
        });
    }
    void TearDown() override {
        // The hook captures this and is set outside the fixture, so it must be cleared before the
        // fixture is destroyed.
        proc::setOpenLink({});
        BibliotekasVide::TearDown();
    }
    // A non-empty jaunumi both sets the newsletter flag to T and becomes the newsletter address;
    // by default the client is not subscribed.
    int klients(const QString& vards, int grupa = 1, const QString& jaunumi = {}) {
        return ievietot(
            QStringLiteral("INSERT INTO N_KLIENT (GNOS, ISKLGRUPA, SUBSCRIBE_FLAG, SUBSCRIBE_MAIL) "
                           "VALUES (:G, :K, :F, :M)"),
            {{"G", vards}, {"K", grupa}, {"F", jaunumi.isEmpty() ? "F" : "T"}, {"M", jaunumi}});
    }
    void vieniba(int kl, const QStringList& adreses) {
        db::Params p{{"K", kl}};
        // value() gives a null string past the end of the list, so a client may have fewer than
        // five addresses, or none.
        for (int i = 0; i < 5; ++i)
            p.set(QStringLiteral("E%1").arg(i + 1), adreses.value(i));
        ievietot(
            QStringLiteral("INSERT INTO N_KL_STRV (ISKLIENT, E_MAIL1, E_MAIL2, E_MAIL3, E_MAIL4, E_MAIL5) "
                           "VALUES (:K, :E1, :E2, :E3, :E4, :E5)"),
            p);
    }
    QStringList saites;
};

TEST_F(E_MailSendTest, OneAddressOneLinkEncodedAndWithoutEmptySubject) {
    vieniba(klients("A"), {"a&b?c%d#e@x.lv"});
    vieniba(klients("B"), {}); // no address: adds nothing
    TE_MailSend w(nullptr, d);
    w.RichEdit1->setPlainText(QStringLiteral("Sveiki & labdien\nOtrā"));
    w.btSend->click();
    ASSERT_EQ(saites.size(), 1);
    // The characters that would break up the link are encoded while @ stays as it is. Line breaks
    // become %0A, with one more closing the body, and ā becomes its two UTF-8 bytes, %C4%81. With
    // no subject typed, the Subject part is left out.
    EXPECT_EQ(
        saites[0],
        QStringLiteral("mailto:?bcc=a%26b%3Fc%25d%23e@x.lv&body=Sveiki%20%26%20labdien%0AOtr%C4%81%0A"));

    saites.clear();
    w.shSubject->setText(QStringLiteral("Jaunumi"));
    w.btSend->click();
    ASSERT_EQ(saites.size(), 1);
    EXPECT_TRUE(saites[0].contains(QStringLiteral("@x.lv&Subject=Jaunumi&body="))) << saites[0].toStdString();
}

TEST_F(E_MailSendTest, BatchesSplitPastFifteenHundredCharactersAndSelectionApplies) {
    // 40 clients, each with two 20-character addresses: 42 stored characters a client
    QList<int> kl;
    for (int i = 0; i < 40; ++i) {
        // Clients with an odd number go to group 2, those with an even number to group 3.
        kl << klients(QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0')), i % 2 ? 2 : 3);
        vieniba(kl.last(), {QStringLiteral("k%1a@example.lv12345").arg(i, 2, 10, QLatin1Char('0')),
                            QStringLiteral("k%1b@example.lv12345").arg(i, 2, 10, QLatin1Char('0'))});
    }
    commit();
    const QStringList visas = EpastaSaites(c(), false, {}, {}, {}, {});
    // 36 clients make 1512 characters: the first batch, the last four the rest
    ASSERT_EQ(visas.size(), 2);
    // The part before the first "&" holds the addresses, so counting "@" counts them: 36 clients
    // with two each give 72. After 35 clients the length is 1470, still under 1500; the 36th takes
    // it past, and the batch closes after that whole client.
    EXPECT_EQ(visas[0].section(QLatin1Char('&'), 0, 0).count(QLatin1Char('@')), 72);
    EXPECT_EQ(visas[1].section(QLatin1Char('&'), 0, 0).count(QLatin1Char('@')), 8);
    // The separator after the last address must not remain in the link.
    EXPECT_FALSE(visas[0].contains(QStringLiteral(";&")));

    // the client group and client selection narrow it; newsletter mode ignores them
    TE_MailSend w(nullptr, d);
    TAtlaseAtsk* atlase = RaditAtlaseAtsk(&w, c(), d.LietotajaDati());
    atlase->KlGrupuNosacijumi(AtlasesIzvele{{2}, false, {}});
    // Both conditions apply together: kl[4] is chosen here but belongs to group 3, so K01 and K03
    // remain, with two addresses each.
    atlase->KlientuNosacijumi(AtlasesIzvele{{kl[1], kl[3], kl[4]}, false, {}});
    w.btSend->click();
    ASSERT_EQ(saites.size(), 1);
    EXPECT_EQ(saites[0].section(QLatin1Char('&'), 0, 0).count(QLatin1Char('@')), 4); // K01, K03

    saites.clear();
    // Subscribes the very client that the group condition has just left out, so its address in the
    // link shows that newsletter mode passes over the selection.
    izpildit(
        QStringLiteral("UPDATE N_KLIENT SET SUBSCRIBE_FLAG = 'T', SUBSCRIBE_MAIL = 'z@z.lv' WHERE ISN = :I"),
        {{"I", kl[4]}});
    w.chkSubScribe->setChecked(true);
    w.btSend->click();
    ASSERT_EQ(saites.size(), 1);
    EXPECT_TRUE(saites[0].startsWith(QStringLiteral("mailto:?bcc=z@z.lv&body="))) << saites[0].toStdString();

    // nothing selected that has an address: no message
    saites.clear();
    w.chkSubScribe->setChecked(false);
    // K00 has two addresses but belongs to group 3, while the condition for group 2 is still set,
    // so no client meets both.
    atlase->KlientuNosacijumi(AtlasesIzvele{{kl[0]}, false, {}});
    w.btSend->click();
    EXPECT_TRUE(saites.isEmpty());
}

// "Atlase" shows the shared dialog with only its client and client-group pages; a group marked
// there narrows the next send.
TEST_F(E_MailSendTest, SelectionShowsClientPagesOnlyAndItsGroupNarrowsTheSend) {
    const auto grupa = [&](const char* nos) {
        return ievietot(QStringLiteral("INSERT INTO N_KLGRUP (GNOS) VALUES (:G)"), {{"G", nos}});
    };
    const int g1 = grupa("Pirmā"), g2 = grupa("Otrā");
    vieniba(klients("A", g1), {"a@x.lv"});
    vieniba(klients("B", g2), {"b@x.lv"});
    commit();
    TE_MailSend w(nullptr, d);
    ui::ScriptedModal modal;
    // Runs in place of the person when the dialog opens, so it must be queued before the click on
    // btAtlase. The parameter d hides the fixture's d inside it.
    modal.answers.push_back([&](QDialog& d) {
        auto& a = static_cast<TAtlaseAtsk&>(d);
        EXPECT_TRUE(a.LapaRedzama(a.Klienti));
        EXPECT_TRUE(a.LapaRedzama(a.KlientuGrupas));
        for (QWidget* lapa :
             {a.Nodalas, a.PrecuGrupas, a.tabKlStrukturv, a.VeikaluTikli, a.Agenti, a.Masinas, a.Zovade})
            EXPECT_FALSE(a.LapaRedzama(lapa));
        a.LapaParadita(a.KlientuGrupas);
        // Moves the query to the second group, whose row number the next line uses for the mark.
        EXPECT_TRUE(a.qKlGrupas.locate(u"ISN", db::Value(g2)));
        a.grdKlGrupas->markRow(a.qKlGrupas.row());
        a.btClose->click();
        return a.result();
    });
    w.btAtlase->click();
    EXPECT_EQ(modal.ran, QStringList{"AtlaseAtsk"});
    w.btSend->click();
    ASSERT_EQ(saites.size(), 1);
    // The "&" right after the address shows that client A, from the unmarked group, was not added.
    EXPECT_TRUE(saites[0].startsWith(QStringLiteral("mailto:?bcc=b@x.lv&"))) << saites[0].toStdString();
}

} // namespace
