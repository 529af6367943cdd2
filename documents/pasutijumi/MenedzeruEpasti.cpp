/*
 * Builds mailto: links that report one order to the managers of the goods groups on it. It
 * collects the groups of the order's lines, then for each group reads the manager keys, looks up
 * their mail addresses and writes a letter with the order's details and that group's lines. A
 * group is skipped when it has no usable manager list or its letter query finds no rows, so the
 * result may be shorter than the list of groups, or empty. Nothing is sent here; the caller gets
 * the links as text.
 */
#include "documents/pasutijumi/MenedzeruEpasti.h"

#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <QUrl>

namespace {

// Encodes the text as UTF-8 percent codes, except for the characters in `atstat`: a line break
// becomes %0A, a space %20 and an ampersand %26.
QString meKodet(const QString& t, const QByteArray& atstat = {}) {
    return QString::fromLatin1(QUrl::toPercentEncoding(t, atstat));
}

QString meDatums(const db::Field& f) {
    return f.isNull() ? QString() : f.asDate().toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

QStringList MenedzeruEpastuSaites(db::Connection& c, int pasutijums) {
    QStringList saites;
    std::vector<int> grupas;
    {
        // GROUP BY gives each group once, however many lines it has. The keys are copied out so
        // that this query is finished before the queries per group begin.
        db::Query q(
            c, QStringLiteral("SELECT P.ISPRGRUPA FROM O_PASPRC L JOIN N_KLPREC P ON P.ISN = L.ISPRECE WHERE "
                              "L.ISPASPAV = :H GROUP BY P.ISPRGRUPA"));
        q.setParam(u"H", pasutijums);
        for (q.open(); !q.eof(); q.next())
            grupas.push_back(q.field(0).asInt());
    }
    for (int grupa : grupas) {
        const QString menedzeri =
            db::scalar<QString>(c, QStringLiteral("SELECT MANAGER FROM N_PRGRUP WHERE ISN = :G"),
                                {{"G", grupa}})
                .trimmed();
        if (menedzeri.isEmpty()) continue;
        std::vector<qint64> agenti;
        try {
            agenti = db::parseKeyList(menedzeri);
        } catch (const core::Error&) {
            continue; // not a list of keys: no recipient can be read for this group
        }
        // An empty list would leave nothing between the brackets of IN.
        if (agenti.empty()) continue;
        QStringList adresati;
        {
            db::Query a(c, QStringLiteral("SELECT MAIL FROM N_AGENTS WHERE ISN IN (%1) ORDER BY ISN")
                               .arg(db::keyListSql(agenti)));
            // The @ stays readable, while a semicolon inside an address becomes %3B and cannot be
            // taken for the separator that join adds below.
            for (a.open(); !a.eof(); a.next())
                adresati << meKodet(a.field(0).asString().trimmed(), "@");
        }
        // The order's details repeat on every row. Client and agent are inner joins, so an order
        // lacking either gives no rows and no link; the N_KL_STRV row with the mail addresses may
        // be absent.
        db::Query l(
            c,
            QStringLiteral(
                "SELECT H.DATUMS, H.NR_PAVADZ, H.DAT_PIEGADE, K.GNOS, K.TELEFONS, K.MOBTELEFONS, K.ADRESE, "
                "A.GNOS, S.E_MAIL1, S.E_MAIL2, S.E_MAIL3, S.E_MAIL4, S.E_MAIL5, P.ARTIKULS, P.GNOS, "
                "L.PIEZIMES, L.DAUDZUMS FROM O_PASPRC L JOIN O_PASPAV H ON H.ISN = L.ISPASPAV JOIN "
                "N_KLIENT K ON K.ISN = H.ISKLIENT JOIN N_AGENTS A ON A.ISN = H.ISAGENTS JOIN N_KLPREC P ON "
                "P.ISN = L.ISPRECE LEFT JOIN N_KL_STRV S ON S.ISN = H.ISKLSTRV WHERE L.ISPASPAV = :H AND "
                "P.ISPRGRUPA = :G ORDER BY H.NR_PAVADZ, H.DATUMS, L.ISN"));
        l.setParam(u"H", pasutijums);
        l.setParam(u"G", grupa);
        l.open();
        if (l.eof()) continue;
        const QString t = QStringLiteral("\n");
        // Subject and heading are read from the first row, before the loop below moves on.
        const QString tema = QStringLiteral("Izdarits pasutijums Nr.") + l.field(1).asString() +
                             QLatin1Char(' ') + meDatums(l.field(0));
        QString teksts = QStringLiteral("Pasūtījma datums :") + meDatums(l.field(0)) + t +
                         QStringLiteral("Numurs :") + l.field(1).asString() + t +
                         QStringLiteral("Termiņš :") + meDatums(l.field(2)) + t + QStringLiteral("Aģents ") +
                         l.field(7).asString() + t + t;
        teksts += QStringLiteral("Klients :") + l.field(3).asString() + t + QStringLiteral("Telefons :") +
                  l.field(4).asString() + t + QStringLiteral("Mob.telefons :") + l.field(5).asString() + t +
                  QStringLiteral("Adrese :") + l.field(6).asString() + t;
        // The first address decides whether the mail line appears at all.
        if (!l.field(8).asString().trimmed().isEmpty())
            teksts += QStringLiteral("E-mail       ") + l.field(8).asString() + QLatin1Char(' ') +
                      l.field(9).asString() + QLatin1Char(' ') + l.field(10).asString() + QLatin1Char(' ') +
                      l.field(11).asString() + QLatin1Char(' ') + l.field(12).asString() + t;
        teksts += t + t + QStringLiteral(" Zovade ") + t;
        // Starts on the row that is already open, so the first line is not lost. A quantity of 2.0
        // is written as 2 and 2.5 stays 2.5.
        for (; !l.eof(); l.next())
            teksts += QStringLiteral("Artik: ") + l.field(13).asString() + QStringLiteral(" Prece: ") +
                      l.field(14).asString() + QStringLiteral(" Daudzums: ") +
                      QString::number(l.field(16).asDouble()) + QStringLiteral(" ") + t +
                      QStringLiteral(" Apraktsts: ") + l.field(15).asString() + QStringLiteral(" ") + t;
        saites << QStringLiteral("mailto:") + adresati.join(QLatin1Char(';')) + QStringLiteral("?Subject=") +
                      meKodet(tema) + QStringLiteral("&body=") + meKodet(teksts);
    }
    return saites;
}
