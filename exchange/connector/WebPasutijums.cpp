/*
 * Recognises web orders already taken in, fills the header of a new one and turns a shop's JSON
 * answer into an array of orders. An answer of the wrong shape throws, its message naming the
 * place text the caller passed in.
 */
#include "exchange/connector/WebPasutijums.h"
#include "common/data/WebImporti.h"
#include "common/rakstitaji/TO_paspavTable.h"
#include "platform/db/Query.h"
#include <QJsonDocument>

void WebPasutijumaGalva(TO_paspavTable& w, int klients, int nodala, const QString& numurs,
                        const QDate& datums, const QString& piezime) {
    w.ISKLIENT = klients;
    w.ISAGENTS = 0;
    w.PIECENOJ = 0;
    w.ISNODALA = nodala;
    w.PIEGADPIRCEJS = 2;
    w.DATUMS = datums;
    w.NR_PAVADZ = numurs;
    // the writer sets the payment day by the client's credit days
    w.WEB_PASUTIJUMS = true;
    w.OperacijuPiezimes = piezime;
}

bool WebPasutijumsJauIr(db::Connection& c, const QString& partneris, const QString& veikals,
                        const QString& id, const QString& numurs, const QString& piezime) {
    if (IrImportets(c, partneris, veikals, id)) return true;
    // Without an import record the headers decide: a web order with this number and no import row
    // counts when a 'J' operation carries the same note, or when it has no 'J' operation at all.
    db::Query q(
        c,
        QStringLiteral(
            "SELECT COUNT(*) FROM O_PASPAV P WHERE P.NR_PAVADZ = :NR AND P.WEB_PASUTIJUMS = 'T' "
            "AND NOT EXISTS (SELECT 1 FROM O_WEB_IMPORTI I WHERE I.ISPASPAV = P.ISN) AND "
            "(EXISTS (SELECT 1 FROM O_OPERACIJAS O WHERE O.BAZE = 'O_PASPAV' AND O.ISN_BAZE = P.ISN AND "
            "O.TAUSTINS = 'J' AND O.PIEZIMES = :PIEZ) OR NOT EXISTS (SELECT 1 FROM O_OPERACIJAS O "
            "WHERE O.BAZE = 'O_PASPAV' AND O.ISN_BAZE = P.ISN AND O.TAUSTINS = 'J'))"),
        &c.shared());
    // Numbers that differ only after the 15th character are looked up as one.
    q.setParam(u"NR", numurs.left(15)).setParam(u"PIEZ", piezime.left(100));
    q.open();
    return q.field(0).asInt() > 0;
}

// Shop "A", call "orders" and order "57" give "A orders, pasūtījums 57".
QString WebAtbildesVieta(const QString& veikals, const QString& izsaukums, const QString& pasutijums) {
    QString v = QStringLiteral("%1 %2").arg(veikals, izsaukums);
    if (!pasutijums.isEmpty()) v += QStringLiteral(", pasūtījums ") + pasutijums;
    return v;
}

QString WebAtbildesKluda(const QString& vieta, const QString& kas) {
    return QStringLiteral("Atbildē %1: %2").arg(vieta, kas);
}

// With loceklis null the answer itself must be an array, otherwise that member of the top object
// must be. An empty array is valid and means no orders; a missing member throws, as an undefined
// value is no array.
QJsonArray WebPasutijumuSaraksts(const QByteArray& atbilde, const QString& vieta, const char* loceklis) {
    QJsonParseError kl{};
    const QJsonDocument d = QJsonDocument::fromJson(atbilde, &kl);
    const QJsonValue saraksts = loceklis ? d.object().value(QLatin1String(loceklis)) : QJsonValue(d.array());
    if (kl.error != QJsonParseError::NoError || (loceklis ? !saraksts.isArray() : !d.isArray()))
        throw core::Error(WebAtbildesKluda(vieta, QStringLiteral("atbilde nav JSON pasūtījumu saraksts")));
    return saraksts.toArray();
}
