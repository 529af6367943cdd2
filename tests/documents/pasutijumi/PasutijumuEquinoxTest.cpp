#include "documents/pasutijumi/PasutijumuEquinox.h"
#include "tests/documents/pasutijumi/PasutijumuVide.h"
#include "tests/testlib/Golden.h"
#include <QDir>
#include <QFile>

namespace {

// Records every document and answers the elements with a marked line, so the frames are what is tested.
struct IerakstosaSaskarne : EquinoxSaskarne {
    QStringList PartneriXML(db::Connection&, int veids, int atslega) override {
        return {QStringLiteral("\t\t<partner kind=\"%1\">%2</partner>").arg(veids).arg(atslega)};
    }
    QStringList ArtikuliXML(db::Connection&, int prece) override {
        return {QStringLiteral("\t\t<article>%1</article>").arg(prece)};
    }
    QString SendVisionFile(const QStringList& rindas, const QString& fails) override {
        if (fails == neiziet) return QStringLiteral("Pievienoties pie Equinox FTP neizdevās !!!");
        nosutits << "== " + fails << rindas;
        return {};
    }
    QStringList nosutits;
    QString neiziet;
};

class PasutijumuEquinox : public PasutijumuVide {
protected:
    int statuss(int h) {
        return db::scalar<int>(c(), "SELECT COALESCE(FTP_STATUSS, 0) FROM O_PASPAV WHERE ISN = :H",
                               {{"H", h}}, -1);
    }
    const QDateTime laiks{QDate(2026, 12, 18), QTime(7, 54, 1, 25)};
};

// The three kinds against a kept file: a supplier's order whose number needs escaping, a buyer's order with
// the same goods on two lines (one article, two details numbered 1 and 2), a transfer with an empty
// partners list; each marked once all its files went out.
TEST_F(PasutijumuEquinox, DocumentsOfTheThreeKinds) {
    const int p1 = prece("A"), p2 = prece("B");
    const int pieg = pasutijums("P<&>\"1", QDate(2026, 12, 1));
    rinda(pieg, p1, 2.5);
    const int pirc = pasutijums("P-2", QDate(2026, 12, 2), "PIEGADPIRCEJS = 2");
    rinda(pirc, p1, 1);
    rinda(pirc, p2, 3);
    rinda(pirc, p1, 4);
    const int parv =
        pasutijums("P-3", QDate(2026, 12, 3), "PIEGADPIRCEJS = 3, ISNODALAUZ = :B", {{"B", nodB}});
    rinda(parv, p2, 7);
    commit();
    IerakstosaSaskarne s;
    for (int h : {pieg, pirc, parv}) {
        EXPECT_EQ(PasutijumsUzEquinox(c(), d.LietotajaDati(), h, s, "urn:equinox:vision&1", laiks), "");
        EXPECT_EQ(statuss(h), 1);
    }
    const QByteArray ir = (s.nosutits.join("\r\n") + "\r\n").toUtf8();
    QFile z(QDir(testlib::sourceDir()).filePath("tests/documents/pasutijumi/vision/equinox.txt"));
    if (qEnvironmentVariableIntValue("ZOVADE_UPDATE_GOLDEN") == 1) {
        ASSERT_TRUE(z.open(QIODevice::WriteOnly));
        z.write(ir);
        return;
    }
    ASSERT_TRUE(z.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(ir), QString::fromUtf8(z.readAll()));
}

// A failed transfer leaves the order unmarked and stops the rest; an order without lines sends nothing;
// a return order sends partners and articles and stays unmarked.
TEST_F(PasutijumuEquinox, FailuresAndKindsWithoutAnOrderFile) {
    const int p1 = prece("A");
    const int h = pasutijums("P-1", QDate(2026, 12, 1));
    rinda(h, p1, 1);
    const int tuks = pasutijums("P-0", QDate(2026, 12, 1));
    const int atgr = pasutijums("P-4", QDate(2026, 12, 1), "PIEGADPIRCEJS = 4");
    rinda(atgr, p1, 1);
    commit();
    IerakstosaSaskarne s;
    s.neiziet = "articles.XML";
    EXPECT_EQ(PasutijumsUzEquinox(c(), d.LietotajaDati(), h, s, "urn:x", laiks),
              "Pievienoties pie Equinox FTP neizdevās !!!");
    EXPECT_EQ(s.nosutits.value(0), "== partners.XML");
    EXPECT_FALSE(s.nosutits.join('\n').contains("inboundorders"));
    EXPECT_EQ(statuss(h), 0);
    s.nosutits.clear();
    EXPECT_EQ(PasutijumsUzEquinox(c(), d.LietotajaDati(), tuks, s, "urn:x", laiks),
              "Pasūtījumam nav rindu, uz Equinox nav ko sūtīt !!!");
    EXPECT_TRUE(s.nosutits.isEmpty());
    s.neiziet.clear();
    EXPECT_EQ(PasutijumsUzEquinox(c(), d.LietotajaDati(), atgr, s, "urn:x", laiks), "");
    EXPECT_EQ(s.nosutits.filter("== ").join(' '), "== partners.XML == articles.XML");
    EXPECT_EQ(statuss(atgr), 0);
}

} // namespace
