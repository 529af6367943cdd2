#pragma once
// A stand-in of the Horizon accounting service's REST shapes on 127.0.0.1, over the post stand-in:
// every request must carry the basic authentication of "horizon" / "Slepena:parole"; the client query
// answers with no card or with a card's reference, a new card or document answers 201 with its
// reference (its key "1" and the request's number), a document may answer 500 or never in time,
// and a delete answers 204 or 200. Every method, path and body is recorded.
#include "tests/peers/PostServeris.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace testlib {

class HorizonServeris {
public:
    static QString Lietotajs() { return QStringLiteral("horizon"); }
    static QString Parole() { return QStringLiteral("Slepena:parole"); }

    explicit HorizonServeris(bool tls = false) : m_s(tls) {
        m_s.prasitPieeju(Lietotajs(), Parole());
        // a card made answers with its reference, as the service does
        m_s.atbilde(QStringLiteral("POST /rest/TDdmCustomer/template/2"), 201,
                    QStringLiteral("{\"entity\":{\"href\":\"/rest/TDdmCustomer/1{n}\"}}"),
                    QStringLiteral("application/json"));
    }
    // the address the tab takes: every resource path goes after it
    QString adrese() const { return m_s.adrese() + QStringLiteral("/rest/"); }
    QString sertifikats() const { return m_s.sertifikats(); }
    bool tls() const { return m_s.tls(); }

    // The client query of this registration number and side: no card, or the card of `atslega`.
    void Klients(const QString& regNr, int puse, int atslega = 0) {
        QString f = regNr;
        f.replace(QLatin1Char('\''), QStringLiteral("''"));
        m_s.atbilde(QStringLiteral("GET /rest/TDdmKredSar/query?columns=K.REG_NR&filter=K.STATUSS eq 0 and "
                                   "K.REG_NR eq '%1' and K.DBKRPAZ eq %2")
                        .arg(f)
                        .arg(puse),
                    200,
                    atslega == 0
                        ? QStringLiteral("{\"collection\":{\"count\":0,\"row\":[]}}")
                        : QStringLiteral("{\"collection\":{\"count\":1,\"row\":[{\"K\":{\"REG_NR\":\"%1\","
                                         "\"href\":\"/rest/TDdmCustomer/%2\"}}]}}")
                              .arg(regNr)
                              .arg(atslega),
                    QStringLiteral("application/json"));
    }
    // Every document posted to `resurss` + "template/" + `tips` is taken, or answered with `statuss`
    // and a text, or (statuss -1) answered only after `sekundes`.
    void Dokumenti(const QString& resurss, const QString& tips, int statuss = 201, double sekundes = 0) {
        const QString cels = QStringLiteral("POST /rest/") + resurss + QStringLiteral("template/") + tips;
        if (statuss == -1)
            m_s.atbilde(cels, -1, QString::number(sekundes));
        else if (statuss == 200 || statuss == 201)
            m_s.atbilde(cels, statuss,
                        QStringLiteral("{\"entity\":{\"href\":\"/rest/") + resurss +
                            QStringLiteral("1{n}\"}}"),
                        QStringLiteral("application/json"));
        else
            m_s.atbilde(cels, statuss, QStringLiteral("Servera kļūda"), QStringLiteral("text/plain"));
    }
    // The delete of one document answers with `statuss`.
    void Dzesana(const QString& resurss, int atslega, int statuss) {
        m_s.atbilde(QStringLiteral("DELETE /rest/%1%2").arg(resurss).arg(atslega), statuss,
                    statuss == 204 ? QString() : QStringLiteral("{}"), QStringLiteral("application/json"));
    }
    // A route as the post stand-in takes it.
    void Atbilde(const QString& metodeUnCels, int statuss, const QString& saturs) {
        m_s.atbilde(metodeUnCels, statuss, saturs, QStringLiteral("application/json"));
    }

    QList<QJsonObject> Pieprasijumi() const { return m_s.pieprasijumi(); }
    // "METHOD path" of every request, in order
    QStringList Celi() const {
        QStringList c;
        for (const QJsonObject& p : m_s.pieprasijumi())
            c << p.value(QStringLiteral("method")).toString() + QLatin1Char(' ') +
                     p.value(QStringLiteral("path")).toString();
        return c;
    }
    // the bodies of the requests to paths that start so, in order
    QStringList Saturi(const QString& metode, const QString& celaSakums) const {
        QStringList c;
        for (const QJsonObject& p : m_s.pieprasijumi())
            if (p.value(QStringLiteral("method")).toString() == metode &&
                p.value(QStringLiteral("path")).toString().startsWith(celaSakums))
                c << p.value(QStringLiteral("body")).toString();
        return c;
    }

private:
    PostServeris m_s;
};

} // namespace testlib
