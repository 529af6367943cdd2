// The one list of the settings rows' secrets holds: every column on it is there and has room for its
// protected form, every change list hides it, and no code of the program names one without going
// through the installation's key.
#include "common/data/SlepenasKolonnas.h"
#include "common/data/Operacijas.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace {

class SlepenasKolonnasTest : public BibliotekasVide {};

TEST_F(SlepenasKolonnasTest, EveryListedColumnIsThereWithRoomAndHiddenInChangeLists) {
    for (const SlepenaKolonna& k : SlepenasKolonnas()) {
        SCOPED_TRACE(std::string(k.tabula) + "." + k.kolonna);
        EXPECT_TRUE(IrSlepenaKolonna(QLatin1String(k.kolonna)));
        db::Query q(
            c(), QStringLiteral("SELECT F.RDB$FIELD_TYPE, F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R "
                                "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
                                "WHERE TRIM(R.RDB$RELATION_NAME) = :T AND TRIM(R.RDB$FIELD_NAME) = :K"));
        q.setParam(u"T", QString::fromLatin1(k.tabula));
        q.setParam(u"K", QString::fromLatin1(k.kolonna));
        q.open();
        ASSERT_FALSE(q.eof());
        // a text column: room for a protected password of 100 characters of two bytes each
        if (q.field(0).asInt() == 37) EXPECT_GE(q.field(1).asInt(), 5 + (28 + 200 + 2) / 3 * 4);
    }
    EXPECT_TRUE(IrSlepenaIestatijumuKolonna(QStringLiteral("user_mail_pasword"), QStringLiteral("N_ISI")));
    EXPECT_FALSE(IrSlepenaIestatijumuKolonna(QStringLiteral("USER_MAIL_PASWORD"), QStringLiteral("N_ISI2")));
    EXPECT_FALSE(IrSlepenaIestatijumuKolonna(QStringLiteral("ETOP_CLIENTID")));
}

// What a file must call when it names a secret column: it reads or writes it through the
// installation's key itself, or hands it to the shops' window frame, which protects every column of
// the list.
const QStringList kAizsardziba = {QStringLiteral("AtklatSlepenu"), QStringLiteral("AizsargatSlepenu"),
                                  QStringLiteral("InstalacijasAizsardziba"), QStringLiteral("pabeigtIzveidi"),
                                  QStringLiteral("IestatijumuKolonna>")};
// Files that name the columns without reading their values: the list itself, the settings window's
// column descriptions (the window protects by the list), the Dravex dialog's field named after its
// column (it edits the plain value the settings window hands it) and a comment.
const QStringList kTikaiNosauc = {QStringLiteral("common/data/SlepenasKolonnas.cpp"),
                                  QStringLiteral("settings/IestatijumuKolonnas.cpp"),
                                  QStringLiteral("exchange/dravex/DravexParametriForm.cpp"),
                                  QStringLiteral("exchange/dravex/DravexKlients.h")};

TEST(SlepenasKolonnasAvots, NoCodeNamesASecretColumnWithoutTheProtection) {
    const QString sakne = qEnvironmentVariable("ZOVADE_SOURCE_DIR");
    ASSERT_FALSE(sakne.isEmpty());
    QStringList vardi;
    for (const SlepenaKolonna& k : SlepenasKolonnas())
        vardi << QLatin1String(k.kolonna);
    const QRegularExpression kolonna(QStringLiteral("\\b(%1)\\b").arg(vardi.join(QLatin1Char('|'))));
    QStringList bez;
    int faili = 0;
    QDirIterator it(sakne, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString cels = it.next();
        const QString rel = QDir(sakne).relativeFilePath(cels);
        if (rel.startsWith(QLatin1String("tests/")) || rel.startsWith(QLatin1String("bench/")) ||
            rel.startsWith(QLatin1String("build")) || rel.startsWith(QLatin1Char('.')) ||
            kTikaiNosauc.contains(rel))
            continue;
        QFile f(cels);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString t = QString::fromUtf8(f.readAll());
        ++faili;
        const QRegularExpressionMatch m = kolonna.match(t);
        if (!m.hasMatch()) continue;
        if (std::none_of(kAizsardziba.begin(), kAizsardziba.end(),
                         [&](const QString& a) { return t.contains(a); }))
            bez << rel + QStringLiteral(": ") + m.captured(1);
    }
    EXPECT_GT(faili, 500);
    EXPECT_EQ(bez, QStringList());
}

} // namespace
