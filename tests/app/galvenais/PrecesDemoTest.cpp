#include "GalvenaisFixture.h"
#include "Klasifikatori/preces/PrecesKarte.h"
#include "schema/tool/Schema.h"

// Every demonstration goods item can be opened and saved as it stands: the card's checks find
// nothing missing, so a new user's first price change goes through.
TEST_F(GalvenaisLogsTest, DemoGoodsSaveAsTheyStand) {
    schema::fillDemo(c());
    QStringList zinas;
    PrecesSaglabasana s;
    s.lietotajs = QStringLiteral("ADMIN");
    s.zina = [&](const QString& t) { zinas << t; };
    s.jautat = [](const QString&) { return true; };
    db::Query q(c(), QStringLiteral("SELECT ISN FROM N_KLPREC WHERE ISN > 1 ORDER BY ISN"));
    QList<qint64> preces;
    for (q.open(); !q.eof(); q.next())
        preces << q.field(0).asInt64();
    ASSERT_FALSE(preces.isEmpty());
    for (qint64 p : preces) {
        PrecesKarte k = AtvertPrecesKarti(c(), p);
        EXPECT_EQ(SaveInN_KLPREC(z->dati, c(), k, s), 1) << p << ": " << zinas.join('\n').toStdString();
    }
}
