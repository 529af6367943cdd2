/*
 * Writes the special prices of clients, held per product in O_SPECCENAS and per product group in
 * O_CENASPRGRUPAS. An entry is checked first, then stored as either a price or a discount, with a
 * flag telling which; adding and deleting single entries also writes the operation log. Further
 * functions turn product prices into group prices and copy one client's prices to others. Each
 * writing function asks for the user's right before it changes anything and works inside a save
 * scope, so its changes count only once commit() is reached.
 */
#include "Klasifikatori/klienti/SpecCenasDati.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "platform/core/Clock.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"

namespace {

// An entry as the tables store it: the amount sits in cena or in atlaide, and the other one is 0.
struct ScVeids {
    int flag;
    double cena, atlaide;
};
// Turns the choice in the window into the stored flag: 0 becomes 1 and 2 becomes 3, both prices,
// and any other choice becomes 2, a discount. Choice 1 with 10 gives {2, 0, 10}.
// ParvietotSpecCenasUzGrupam holds the reverse mapping, so the two must change together.
ScVeids scVeids(int item, double summa) {
    if (item == 0) return {1, summa, 0};
    if (item == 2) return {3, summa, 0};
    return {2, 0, summa};
}

// For log texts; an invalid date gives an empty text.
QString scDiena(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

// Two decimals with a point whatever the locale, so 2.5 is logged as "2.50".
QString scNauda(double v) {
    return QString::number(v, 'f', 2);
}

// A missing date is stored as an empty value.
db::Value scDatums(const QDate& d) {
    return d.isValid() ? db::Value(d) : db::Value();
}

} // namespace

// Returns the message to show, or an empty text when the entry is good. Only then is summa set; on
// an error the caller's value stays as it was.
QString CenasIevadesKluda(int prece, const QString& summasTeksts, double& summa) {
    if (prece == 0)
        return TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("SertifIMEI2"),
                             QStringLiteral("Nav izvēlēta prece !!!"));
    const std::optional<double> v = core::parseNumber(summasTeksts.trimmed());
    // Zero counts as no amount entered and has its own message, apart from a text that is not a
    // number.
    if (v && *v == 0)
        return TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("btPievienotClick3"),
                             QStringLiteral("Nav ievadīta cena/atlaide !!!"));
    if (!v)
        return TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("btPievienotClick4"),
                             QStringLiteral("Nav korekta cena/atlaide !!!"));
    summa = *v;
    return {};
}

// Adds one product price with its "J" log row and returns the new key, which the log row needs as
// well.
int PievienotSpecCenu(db::Connection& c, const Lietotajs& l, const CenasIevade& iev) {
    PrasitTiesibas(l, RakstitajaVeids::SpecCenas, Darbiba::Jauns);
    db::SaveScope save(c);
    const ScVeids v = scVeids(iev.veids, iev.summa);
    const int isn = int(db::insertReturning(
        c,
        QStringLiteral(
            "INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, DAT_NO, DAT_LIDZ, VALUTA, IEVDAT, IEVKODS, "
            "CENA_1, ATLAIDE, FLAG) VALUES (:P, :K, :N, :L, :V, :D, :U, :C, :A, :F) RETURNING ISN"),
        {{"P", iev.prece},
         {"K", iev.klients},
         {"N", scDatums(iev.no)},
         {"L", scDatums(iev.lidz)},
         {"V", iev.valuta},
         {"D", core::now()},
         {"U", l.LietotajaVards},
         {"C", v.cena},
         {"A", v.atlaide},
         {"F", v.flag}}));
    // The log keeps the amount as entered and leaves it to the flag to tell price from discount:
    // for client 7 a discount of 10 reads "|Isklient=7|Cena/Atlaide=10.00Flag=2", followed by the
    // dates.
    InsertOperacijaIB(c, l.LietotajaVards, QStringLiteral("J"), QString(), QStringLiteral("O_SPECCENAS"),
                      core::today(), isn,
                      QStringLiteral("|Isklient=%1|Cena/Atlaide=%2Flag=%3|DAT_NO=%4|DAT_LIDZ=%5")
                          .arg(iev.klients)
                          .arg(scNauda(iev.summa))
                          .arg(v.flag)
                          .arg(scDiena(iev.no), scDiena(iev.lidz)),
                      {}, iev.prece);
    save.commit();
    return isn;
}

// Gives the same price to all products that share ISPAPILDGRUP1 with the entered product, and
// returns how many there were. Null and 0 count as the same group, so a product without a group
// stands for all products without one.
int PievienotSpecCenuPapildgrupai(db::Connection& c, const Lietotajs& l, const CenasIevade& iev) {
    PrasitTiesibas(l, RakstitajaVeids::SpecCenas, Darbiba::Jauns);
    const qint64 grupa =
        db::scalar<qint64>(c, QStringLiteral("SELECT COALESCE(ISPAPILDGRUP1, 0) FROM N_KLPREC WHERE ISN=:P"),
                           {{"P", iev.prece}}, 0);
    // The keys are collected and the query closed before the first insert.
    std::vector<int> preces;
    db::Query q(c, QStringLiteral("SELECT ISN FROM N_KLPREC WHERE COALESCE(ISPAPILDGRUP1, 0)=:G"));
    q.setParam(u"G", grupa);
    for (q.open(); !q.eof(); q.next())
        preces.push_back(q.field(0).asInt());
    q.close();
    // Opened around the scopes PievienotSpecCenu opens for itself, with one commit after the last
    // product.
    db::SaveScope save(c);
    CenasIevade v = iev;
    for (int p : preces) {
        v.prece = p;
        PievienotSpecCenu(c, l, v);
    }
    save.commit();
    return int(preces.size());
}

void DzestSpecCenas(db::Connection& c, const Lietotajs& l, const std::vector<qint64>& atslegas) {
    PrasitTiesibas(l, RakstitajaVeids::SpecCenas, Darbiba::Dzest);
    db::SaveScope save(c);
    for (qint64 isn : atslegas) {
        // The row is read before it is deleted, because the log text needs its values. The left
        // join keeps a price whose product no longer exists; its ARTIKULS is then empty.
        db::Query q(
            c, QStringLiteral("SELECT S.ISPRECE, S.ISKLIENT, S.CENA_1, S.ATLAIDE, S.FLAG, P.ARTIKULS "
                              "FROM O_SPECCENAS S LEFT JOIN N_KLPREC P ON P.ISN=S.ISPRECE WHERE S.ISN=:I"));
        q.setParam(u"I", isn);
        q.open();
        // A key without a row is skipped and not logged, so a key listed twice is deleted and
        // logged once.
        if (q.eof()) continue;
        const QString piezime =
            QStringLiteral("%1|Isklient=%2|Cena_1=%3|Atlaide=%4Flag=%5")
                .arg(q.field(u"ARTIKULS").asString())
                .arg(q.field(u"ISKLIENT").asInt())
                .arg(scNauda(q.field(u"CENA_1").asDouble()), scNauda(q.field(u"ATLAIDE").asDouble()))
                .arg(q.field(u"FLAG").asInt());
        const int prece = q.field(u"ISPRECE").asInt();
        q.close();
        db::Query d(c, QStringLiteral("DELETE FROM O_SPECCENAS WHERE ISN=:I"));
        d.setParam(u"I", isn);
        d.exec();
        InsertOperacijaIB(c, l.LietotajaVards, QStringLiteral("D"), QString(), QStringLiteral("O_SPECCENAS"),
                          core::today(), int(isn), piezime, {}, prece);
    }
    save.commit();
}

// Adds a price for the whole group of the entered product, with its log row, and returns the new
// key. The product itself is not stored.
int PievienotGrupasCenu(db::Connection& c, const Lietotajs& l, const CenasIevade& iev) {
    PrasitTiesibas(l, RakstitajaVeids::SpecCenas, Darbiba::Jauns);
    db::SaveScope save(c);
    // Without a row for the product the group is 0.
    const int grupa = int(db::scalar<double>(c, QStringLiteral("SELECT ISPRGRUPA FROM N_KLPREC WHERE ISN=:P"),
                                             {{"P", iev.prece}}, 0));
    const ScVeids v = scVeids(iev.veids, iev.summa);
    const QDateTime tagad = core::now();
    // the open bounds stand for "no bound"
    const db::Value no = iev.no.isValid() && iev.no > QDate(1900, 1, 1) ? db::Value(iev.no) : db::Value();
    // The limits themselves count as open: a start of 01.01.1900 or earlier and an end of
    // 31.12.3000 or later are left empty in the table.
    const db::Value lidz =
        iev.lidz.isValid() && iev.lidz < QDate(3000, 12, 31) ? db::Value(iev.lidz) : db::Value();
    // The parameters D and U each appear twice in the statement, so the entry and edit stamps of a
    // new row are equal.
    const int isn = int(db::insertReturning(
        c,
        QStringLiteral(
            "INSERT INTO O_CENASPRGRUPAS (ISPRGRUPA, ISKLIENT, VALUTA, IEVDAT, IEVKODS, EDITDAT, EDITKODS, "
            "DAT_NO, DAT_LIDZ, CENA_1, ATLAIDE, FLAG) VALUES (:G, :K, :V, :D, :U, :D, :U, :N, :L, :C, :A, "
            ":F) RETURNING ISN"),
        {{"G", grupa},
         {"K", iev.klients},
         {"V", iev.valuta},
         {"D", tagad},
         {"U", l.LietotajaVards},
         {"N", no},
         {"L", lidz},
         {"C", v.cena},
         {"A", v.atlaide},
         {"F", v.flag}}));
    // The log shows the dates as entered, so an open bound can read 01.01.1900 here while DAT_NO
    // is empty.
    InsertOperacijaIB(c, l.LietotajaVards, QStringLiteral("J"), QString(), QStringLiteral("O_CENASPRGRUPAS"),
                      core::today(), isn,
                      QStringLiteral("Isprgrupa=%1|Isklient=%2|Cena/Atlaide=%3Flag=%4|DAT_NO=%5|DAT_LIDZ=%6")
                          .arg(grupa)
                          .arg(iev.klients)
                          .arg(scNauda(iev.summa))
                          .arg(v.flag)
                          .arg(scDiena(iev.no), scDiena(iev.lidz)));
    save.commit();
    return isn;
}

// Works like DzestSpecCenas, including the skipping of keys without a row, but the log text names
// the product group and no product key is passed.
void DzestGrupasCenas(db::Connection& c, const Lietotajs& l, const std::vector<qint64>& atslegas) {
    PrasitTiesibas(l, RakstitajaVeids::SpecCenas, Darbiba::Dzest);
    db::SaveScope save(c);
    for (qint64 isn : atslegas) {
        db::Query q(c,
                    QStringLiteral("SELECT ISPRGRUPA, ISKLIENT, CENA_1, ATLAIDE, FLAG FROM O_CENASPRGRUPAS "
                                   "WHERE ISN=:I"));
        q.setParam(u"I", isn);
        q.open();
        if (q.eof()) continue;
        const QString piezime =
            QStringLiteral("Isprgrupa=%1|Isklient=%2|Cena_1=%3|Atlaide=%4Flag=%5")
                .arg(q.field(u"ISPRGRUPA").asInt())
                .arg(q.field(u"ISKLIENT").asInt())
                .arg(scNauda(q.field(u"CENA_1").asDouble()), scNauda(q.field(u"ATLAIDE").asDouble()))
                .arg(q.field(u"FLAG").asInt());
        q.close();
        db::Query d(c, QStringLiteral("DELETE FROM O_CENASPRGRUPAS WHERE ISN=:I"));
        d.setParam(u"I", isn);
        d.exec();
        InsertOperacijaIB(c, l.LietotajaVards, QStringLiteral("D"), QString(),
                          QStringLiteral("O_CENASPRGRUPAS"), core::today(), int(isn), piezime);
    }
    save.commit();
}

// Replaces a client's product prices by group prices. Each row read gives its price to the
// product's group unless the client already has a group price there, and is then deleted either
// way. If two products of group 4 cost 5 and 6, the first in the query's order makes the group
// price 5 and the second is only deleted.
void ParvietotSpecCenasUzGrupam(db::Connection& c, const Lietotajs& l, int klients) {
    // the move adds group prices and deletes the special prices it moved
    PrasitTiesibas(l, RakstitajaVeids::SpecCenas, Darbiba::Labot);
    PrasitTiesibas(l, RakstitajaVeids::SpecCenas, Darbiba::Dzest);
    // A price as read, together with its key and group; zinams tells whether its flag is one of 1
    // to 3.
    struct Rinda {
        qint64 isn;
        CenasIevade iev;
        int grupa;
        bool zinams;
    };
    std::vector<Rinda> rindas;
    // The order decides which price a group gets: by article, then name, then the latest start
    // date. Rows with another KLIENTNODALAFLAG, and rows whose product is not in N_KLPREC, are not
    // read and so stay as they are.
    db::Query q(c, QStringLiteral("SELECT S.ISN, S.ISPRECE, S.FLAG, S.CENA_1, S.ATLAIDE, S.VALUTA, S.DAT_NO, "
                                  "S.DAT_LIDZ, COALESCE(P.ISPRGRUPA, 0) AS GRUPA FROM O_SPECCENAS S "
                                  "JOIN N_KLPREC P ON P.ISN=S.ISPRECE WHERE S.ISKLIENT=:K AND "
                                  "(S.KLIENTNODALAFLAG IS NULL OR S.KLIENTNODALAFLAG=1) "
                                  "ORDER BY P.ARTIKULS, P.GNOS, S.DAT_NO DESC"));
    q.setParam(u"K", klients);
    for (q.open(); !q.eof(); q.next()) {
        const int flag = q.field(u"FLAG").asInt();
        CenasIevade iev;
        iev.prece = q.field(u"ISPRECE").asInt();
        iev.klients = klients;
        iev.valuta = q.field(u"VALUTA").asString();
        // An empty bound is not read, so iev keeps its initial date.
        if (!q.field(u"DAT_NO").isNull()) iev.no = q.field(u"DAT_NO").asDate();
        if (!q.field(u"DAT_LIDZ").isNull()) iev.lidz = q.field(u"DAT_LIDZ").asDate();
        // The reverse of scVeids: flag 1 becomes 0, 3 becomes 2 and the rest 1.
        // PievienotGrupasCenu maps it back, so the group price gets the flag of the product price.
        iev.veids = flag == 1 ? 0 : flag == 3 ? 2 : 1;
        // Flag 2 keeps its amount in ATLAIDE, the price flags in CENA_1.
        iev.summa = flag == 2 ? q.field(u"ATLAIDE").asDouble() : q.field(u"CENA_1").asDouble();
        rindas.push_back({q.field(u"ISN").asInt64(), iev, q.field(u"GRUPA").asInt(), flag >= 1 && flag <= 3});
    }
    q.close();
    db::SaveScope save(c);
    for (const Rinda& r : rindas) {
        // A row with an unknown flag stays in O_SPECCENAS; moved, it would turn into a discount,
        // the fallback choice above.
        if (!r.zinams) continue;
        // Asked anew for each row, because a group price added earlier in this loop has to count
        // too; otherwise a group would get one price per product.
        const bool ir = db::scalar<qint64>(c,
                                           QStringLiteral("SELECT FIRST 1 ISN FROM O_CENASPRGRUPAS WHERE "
                                                          "ISKLIENT=:K AND ISPRGRUPA=:G"),
                                           {{"K", klients}, {"G", r.grupa}}, 0) != 0;
        if (!ir) PievienotGrupasCenu(c, l, r.iev);
        db::Query d(c, QStringLiteral("DELETE FROM O_SPECCENAS WHERE ISN=:I"));
        d.setParam(u"I", r.isn);
        d.exec();
    }
    save.commit();
}

// Copies the prices of klients to other clients and returns the number of those clients, not of
// the prices. The clients are found either by group or by registration number, as rezims tells.
int KopetCenasCitiemKlientiem(db::Connection& c, const Lietotajs& l, int rezims, int klients, int grupa,
                              const QString& regnr, bool dzestVecas, ui::IProgress& progress) {
    PrasitTiesibas(l, RakstitajaVeids::SpecCenas, Darbiba::Jauns);
    // the other clients' old prices go first when asked
    if (dzestVecas) PrasitTiesibas(l, RakstitajaVeids::SpecCenas, Darbiba::Dzest);
    // Mode 1 copies product prices within the client group, 2 product prices by registration
    // number, 3 group prices within the client group, and any other value group prices by
    // registration number.
    const bool pecGrupas = rezims == 1 || rezims == 3;
    const bool spec = rezims == 1 || rezims == 2;
    // an empty registration number names no client
    if (!pecGrupas && regnr.trimmed().isEmpty()) return 0;
    // The source client is left out; otherwise its own prices would be doubled, or deleted before
    // they could be copied.
    db::Query q(c, pecGrupas ? QStringLiteral("SELECT ISN, GNOS FROM N_KLIENT WHERE ISKLGRUPA=:V AND ISN<>:K")
                             : QStringLiteral("SELECT ISN, GNOS FROM N_KLIENT WHERE REGNR=:V AND ISN<>:K"));
    q.setParam(u"V", pecGrupas ? db::Value(grupa) : db::Value(regnr));
    q.setParam(u"K", klients);
    // Read in full first, since the progress range needs the number of clients.
    std::vector<std::pair<int, QString>> citi;
    for (q.open(); !q.eof(); q.next())
        citi.emplace_back(q.field(0).asInt(), q.field(1).asString());
    q.close();
    // Has the same row condition as the copy below, so prices with another KLIENTNODALAFLAG are
    // neither deleted nor copied. Here K is the receiving client, while in the copy statement K is
    // the source and C the receiver.
    const QString dzest = spec ? QStringLiteral("DELETE FROM O_SPECCENAS WHERE ISKLIENT=:K AND "
                                                "(KLIENTNODALAFLAG IS NULL OR KLIENTNODALAFLAG=1)")
                               : QStringLiteral("DELETE FROM O_CENASPRGRUPAS WHERE ISKLIENT=:K");
    // The database copies the rows itself; only the client and the entry stamps are new.
    const QString kopet =
        spec ? QStringLiteral(
                   "INSERT INTO O_SPECCENAS (ISKLIENT, IEVDAT, IEVKODS, ISPRECE, CENA_1, CENA_2, CENA_3, "
                   "CENA_4, CENA_5, ATLAIDE, FLAG, KLIENTNODALAFLAG, DAT_NO, DAT_LIDZ) "
                   "SELECT :C, :D, :U, ISPRECE, CENA_1, CENA_2, CENA_3, CENA_4, CENA_5, ATLAIDE, FLAG, "
                   "KLIENTNODALAFLAG, DAT_NO, DAT_LIDZ FROM O_SPECCENAS WHERE ISKLIENT=:K AND "
                   "(KLIENTNODALAFLAG IS NULL OR KLIENTNODALAFLAG=1)")
             : QStringLiteral(
                   "INSERT INTO O_CENASPRGRUPAS (ISKLIENT, IEVDAT, IEVKODS, ISPRGRUPA, CENA_1, ATLAIDE, "
                   "FLAG, DAT_NO, DAT_LIDZ) SELECT :C, :D, :U, ISPRGRUPA, CENA_1, ATLAIDE, FLAG, DAT_NO, "
                   "DAT_LIDZ FROM O_CENASPRGRUPAS WHERE ISKLIENT=:K");
    db::SaveScope save(c);
    progress.setRange(int(citi.size()));
    for (const auto& [cits, nosaukums] : citi) {
        progress.line(nosaukums, true);
        progress.tick();
        // Deleting has to come before copying, or it would take the new rows as well.
        if (dzestVecas) {
            db::Query d(c, dzest);
            d.setParam(u"K", cits);
            d.exec();
        }
        db::Query k(c, kopet);
        k.setParam(u"C", cits);
        k.setParam(u"D", core::today());
        k.setParam(u"U", l.LietotajaVards);
        k.setParam(u"K", klients);
        k.exec();
    }
    // One commit for all clients: an error on the way leaves none of them half done.
    save.commit();
    return int(citi.size());
}
