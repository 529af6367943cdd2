// Secrets taken out of messages whole: a short password never garbles the words it happens to be
// made of, a longer one goes wherever it stands, in its address form too.
#include "platform/core/HiddenSecrets.h"
#include <gtest/gtest.h>

namespace {

TEST(HiddenSecrets, OnlyWholeSecretsGoAndShortOnesOnlyAsWords) {
    const struct {
        const char* text;
        QStringList secrets;
        const char* expected;
    } cases[] = {
        // a one-letter password: the message keeps its letters
        {"FTP pieslēgšanās neizdevās (ftp.veikals.lv) port 2121",
         {"p"},
         "FTP pieslēgšanās neizdevās (ftp.veikals.lv) port 2121"},
        {"ftp://anna:p@ftp.veikals.lv/ Login denied",
         {"p"},
         "ftp://anna:parole paslēpta@ftp.veikals.lv/ Login denied"},
        // a five-letter password, inside words too
        {"FTP parol: 530 Login parol1 parol", {"parol"}, "FTP ***: 530 Login ***1 ***"},
        // the form an address carries
        {"GET /wc?consumer_secret=cs%2Fa%26b failed", {"cs/a&b"}, "GET /wc?consumer_secret=*** failed"},
        // a longer secret first, so a shorter one it holds does not leave its tail
        {"key ck_1234abcd and 1234", {"1234", "ck_1234abcd"}, "key *** and ***"},
        {"nothing to hide", {"", QString()}, "nothing to hide"},
        {"Ā1Ā and 1", {"1"}, "Ā1Ā and parole paslēpta"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::hideSecrets(QString::fromUtf8(c.text), c.secrets), QString::fromUtf8(c.expected))
            << c.text;
}

} // namespace
