/*
 * Finds the clients that can be sent a reconciliation act and supplies the subject and body of
 * that message. AktuSanemeji selects the clients with one statement, then runs a second one per
 * client for its units' addresses; SadalitAdreses cuts each text into pieces and DerigaAdrese
 * decides which list a piece joins. AktaTema and AktaTeksts share no state with it and may be
 * called in any order.
 */
#include "reports/clients/SalAktuSutisana.h"

#include "platform/db/Query.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

QStringList SadalitAdreses(const QString& teksts) {
    static const QRegularExpression atdalitaji(QStringLiteral("[,;\\s]+"));
    return teksts.split(atdalitaji, Qt::SkipEmptyParts);
}

std::vector<AktaSanemejs> AktuSanemeji(db::Connection& c, const db::Condition& klienti,
                                       const db::Condition& grupas) {
    db::ColumnList kol;
    kol.add(QStringLiteral("N_KLIENT.ISN"), QStringLiteral("N_KLIENT.ISN"))
        .add(QStringLiteral("ISKLIENT"), QStringLiteral("N_KLIENT.ISN"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"));
    // Both selections are merged into one condition so that a single prefix names their values;
    // the K_ passed to andSql and to params must stay the same, or the placeholders find no
    // values.
    db::Condition visi = klienti;
    visi.add(grupas);
    // %1 becomes 1 to 5, one test per address column. COALESCE makes a null address count as an
    // empty one.
    const QString adr = QStringLiteral("COALESCE(S.E_MAIL%1, '') <> ''");
    QStringList irAdrese;
    for (int i = 1; i <= 5; ++i)
        irAdrese << adr.arg(i);
    db::Query q(c,
                QStringLiteral("SELECT N_KLIENT.ISN, N_KLIENT.GNOS, N_KLIENT.SUBSCRIBE_MAIL FROM N_KLIENT "
                               "WHERE (COALESCE(N_KLIENT.SUBSCRIBE_MAIL, '') <> '' OR EXISTS (SELECT 1 FROM "
                               "N_KL_STRV S WHERE S.ISKLIENT = N_KLIENT.ISN AND (") +
                    irAdrese.join(QStringLiteral(" OR ")) + QStringLiteral(")))") +
                    visi.andSql(kol, QStringLiteral("K_")) +
                    QStringLiteral(" ORDER BY N_KLIENT.GNOS, N_KLIENT.ISN"));
    const db::Params vertibas = visi.params(QStringLiteral("K_"));
    for (const auto& [n, v] : vertibas.items())
        q.setParam(n, v);
    std::vector<AktaSanemejs> r;
    for (q.open(); !q.eof(); q.next()) {
        AktaSanemejs s;
        s.klients = q.field(0).asInt64();
        s.nosaukums = q.field(1).asString();
        QStringList teksti{q.field(2).asString()};
        db::Query v(
            c, QStringLiteral("SELECT DISTINCT E_MAIL1, E_MAIL2, E_MAIL3, E_MAIL4, E_MAIL5 FROM N_KL_STRV "
                              "WHERE ISKLIENT = :K"));
        v.setParam(u"K", s.klients);
        for (v.open(); !v.eof(); v.next())
            for (int i = 0; i < 5; ++i)
                teksti << v.field(i).asString();
        for (const QString& t : teksti)
            for (const QString& a : SadalitAdreses(t)) {
                // Repeats are dropped among the valid addresses alone: a bad piece standing in two
                // texts is listed twice in sliktas.
                if (!DerigaAdrese(a))
                    s.sliktas << a;
                else if (!s.adreses.contains(a))
                    s.adreses << a;
            }
        r.push_back(std::move(s));
    }
    return r;
}

QString AktaTema(const QString& firma) {
    return QStringLiteral("Savstarpējo norēķinu salīdzināšanas akts no ") + firma;
}

QString AktaTeksts(const QString& fails) {
    QFile f(fails);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    QString t;
    while (!in.atEnd())
        t += in.readLine() + QStringLiteral("\r\n");
    return t;
}
