#include "KlerkaFixture.h"
#include "app/EnterPaswordForm.h"
#include <QComboBox>
#include <QRegularExpression>
#include <QScopeGuard>

// The demonstration firm's first sign-in in English, through the login dialog as the clerk signs in,
// the main window shown: the texts the firm has no rows for yet (the window's title carries the
// version) are written in one commit, and the main window's empty captions (its menus' separators)
// get none. A commit a text, each a disk flush, made that first English sign-in take seconds.
TEST_F(KlerkaDiena, TheFirstEnglishSignInWritesItsMissingTextsInOneCommit) {
    {
        reg::RegKey r;
        r.openKey(reg::root() + QStringLiteral("\\Bazes"), true);
        r.writeString(QStringLiteral("FIRMA"), z->tdb.path());
    }
    const auto jaunas = [this](const char* sql) {
        auto c = z->tdb.connect();
        return db::scalar<int>(*c, QString::fromLatin1(sql));
    };
    const int pirms = jaunas("SELECT MAX(ISN) FROM N_VALODAS");
    // the program's own data module, as at its start: the login connects it
    TMainFormDati dati;
    UzstaditProgrammasSesiju(&dati);
    const auto beigas = qScopeGuard([&] {
        forma.reset();
        dati.Atvienot();
        UzstaditProgrammasSesiju(nullptr);
    });
    TEnterPasword login(nullptr);
    login.cmbDatuBaze->setCurrentIndex(login.cmbDatuBaze->findText(QStringLiteral("FIRMA")));
    login.cmbLanguage->setCurrentIndex(1);
    login.btOKClick();
    ASSERT_TRUE(login.IrPieteicies);
    forma = std::make_unique<TMainForm>(nullptr);
    testlib::showAndSettle(forma.get());
    auto c = z->tdb.connect();
    db::Query q(*c, QStringLiteral("SELECT FORM_NAME, COMPONENT_NAME, LV, RDB$RECORD_VERSION FROM N_VALODAS "
                                   "WHERE ISN > :ISN"));
    q.setParam(u"ISN", pirms);
    QStringList rindas;
    QSet<qint64> commiti;
    for (q.open(); !q.eof(); q.next()) {
        rindas << q.field(0).asString() + QLatin1Char('.') + q.field(1).asString() + QStringLiteral(" \"") +
                      q.field(2).asString() + QLatin1Char('"');
        commiti.insert(q.field(3).asInt64());
    }
    const std::string visas = rindas.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(rindas.filter(QRegularExpression(QStringLiteral(" \"\"$"))).size(), 0)
        << "rows for empty captions: " << visas;
    EXPECT_LE(rindas.size(), 3) << visas;
    EXPECT_LE(commiti.size(), 1) << "commits that wrote the sign-in's new rows: " << visas;
}
