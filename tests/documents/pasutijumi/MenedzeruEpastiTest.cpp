/*
 * Writes one order with a line in each of four goods groups and checks the mailto links made for
 * the groups' managers. Recipients, subject and separators are checked in the encoded link, the
 * message text after decoding.
 */
#include "documents/pasutijumi/MenedzeruEpasti.h"
#include "tests/documents/pasutijumi/PasutijumuVide.h"
#include <QUrl>

namespace {

using MenedzeruEpasti = PasutijumuVide;

// Groups with managers get a message each with only their lines; a group without managers and one
// whose list does not parse get none; "&" in a note stays in the body.
TEST_F(MenedzeruEpasti, OneLinkPerGroupWithManagers) {
    const int m1 = ievietot("INSERT INTO N_AGENTS (GNOS, MAIL) VALUES ('M1', 'm1@x.lv')");
    const int m2 = ievietot("INSERT INTO N_AGENTS (GNOS, MAIL) VALUES ('M2', 'm2@x.lv')");
    // MANAGER holds agent keys with a comma after each one, the last included: keys 7 and 8 would
    // be stored as "7,8,".
    const int g1 = ievietot("INSERT INTO N_PRGRUP (GNOS, MANAGER) VALUES ('G1', :M)",
                            {{"M", QStringLiteral("%1,%2,").arg(m1).arg(m2)}});
    const int g2 = ievietot("INSERT INTO N_PRGRUP (GNOS, MANAGER) VALUES ('G2', :M)",
                            {{"M", QString::number(m2) + ","}});
    const int g3 = ievietot("INSERT INTO N_PRGRUP (GNOS) VALUES ('G3')");
    // This text is not a list of keys. D1 below puts the group into the order, so the expected two
    // links cover this case too.
    const int g4 = ievietot("INSERT INTO N_PRGRUP (GNOS, MANAGER) VALUES ('G4', '1) OR (1=1')");
    // Goods are made here with a chosen group, because the group decides which managers read about
    // them.
    const auto prece = [this](const char* art, int g) {
        return ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA) VALUES ('Prece', :A, :G)",
                        {{"A", QString::fromLatin1(art)}, {"G", g}});
    };
    // The "&" in the number has to reach the subject as %26; left bare, it would start a new field
    // of the link.
    const int h = pasutijums("N&1", QDate(2026, 12, 10));
    izpildit("UPDATE O_PASPAV SET DAT_PIEGADE=:D WHERE ISN=:H", {{"D", QDate(2026, 12, 12)}, {"H", h}});
    const int r = rinda(h, prece("A1", g1), 2);
    izpildit("UPDATE O_PASPRC SET PIEZIMES='a&b=c' WHERE ISN=:R", {{"R", r}});
    rinda(h, prece("B1", g2), 3);
    rinda(h, prece("C1", g3), 1);
    rinda(h, prece("D1", g4), 1);
    commit();
    const QStringList s = MenedzeruEpastuSaites(c(), h);
    ASSERT_EQ(s.size(), 2);
    EXPECT_TRUE(
        s[0].startsWith("mailto:m1@x.lv;m2@x.lv?Subject=Izdarits%20pasutijums%20Nr.N%261%2010.12.2026&body="))
        << s[0].toStdString();
    EXPECT_TRUE(s[1].startsWith("mailto:m2@x.lv?Subject=")) << s[1].toStdString();
    for (const QString& l : s)
        EXPECT_EQ(l.count('&'), 1) << l.toStdString(); // only the body's own separator
    // The link is cut at "&body=" before decoding, while the "&" of the number and the note are
    // still encoded.
    const QString body = QUrl::fromPercentEncoding(s[0].section("&body=", 1).toLatin1());
    EXPECT_TRUE(body.contains("Artik: A1 Prece: Prece Daudzums: 2 \n Apraktsts: a&b=c \n"))
        << body.toStdString();
    // B1 belongs to G2, so it may not show in the message for G1, even though M2 manages both
    // groups.
    EXPECT_FALSE(body.contains("B1"));
    EXPECT_TRUE(body.contains("Termiņš :12.12.2026\nAģents Aģents\n\nKlients :Alfa SIA\n"));
    EXPECT_FALSE(body.contains("E-mail"));
}

} // namespace
