#include "exchange/eshop/opencart/OcSpecCenas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "exchange/eshop/opencart/OcSavienojums.h"
#include "platform/core/Error.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/ui/Busy.h"
#include <map>
#include <set>

namespace {

struct CenuPrece {
    double cena[16] = {};
    bool jauna = false, izpardosana = false;
    QDate jaunaLidz, izpLidz;
    bool sutama = false;        // the item and its group may go to the shop
    bool sutamaArSavu = false;  // ... or the item has web groups of its own
    int grupa = 0;
};

struct CenuRinda {
    qint64 prece;
    qint64 grupa;
    double cena;
    QDate no, lidz;
    int prioritate;
};

const QDate kCenuSakums(1900, 1, 1);
const QDate kCenuBeigas(3000, 12, 31);

bool ir(const QString& t) { return t.trimmed() == QLatin1String("T"); }
bool nav(const QString& t) { return t.isEmpty() || t == QLatin1String("F"); }

} // namespace

int KlientaWWWGrupa(db::Connection& c, OcSavienojums& s, int klients, const std::function<void(const QString&)>& zina) {
    db::Query q(c, QStringLiteral("SELECT FIRST 1 S.E_MAIL1, S.ISKLIENT, K.GNOS FROM N_KL_STRV S JOIN N_KLIENT K ON "
                                  "K.ISN = S.ISKLIENT WHERE K.ISN = :K ORDER BY S.ISN"));
    q.setParam(u"K", klients);
    q.open();
    if (q.eof() || q.field(1).asInt() <= 0) return 1;
    const QString epasts = q.field(0).asString();
    const db::Value grupa = s.c().scalar(QStringLiteral("SELECT customer_group_id FROM ") + s.T(u"customer") +
                                         QStringLiteral(" WHERE email = :E ORDER BY customer_id LIMIT 1"),
                                     {{"E", epasts}});
    if (grupa.toInt64() > 0) return int(grupa.toInt64());
    if (zina) zina(QStringLiteral("Nav atrasts kliets Web datos : ") + q.field(2).asString());
    return 1;
}

int SutitSpecCenasOc(db::Connection& c, const Lietotajs& l, OcSavienojums& s, const OcSpecCenuIestatijumi& i,
                     const OcSpecCenuSaites& saites, ui::IProgress& gaita) {
    PrasitTiesibas(l, RakstitajaVeids::WWWVeikals, Darbiba::Labot);
    const auto statuss = [&](const QString& t) {
        if (saites.statuss) saites.statuss(t);
    };
    const QDate vakar = i.sodien.addDays(-1);
    int cenkods = 1;
    {
        db::Query q(c, QStringLiteral("SELECT CENKODS FROM N_DEPART WHERE ISN = :N"));
        q.setParam(u"N", i.nodala);
        q.open();
        if (q.eof()) throw core::Error(QStringLiteral("Nav izvēlēta nodaļa, kurā importēt !!!"));
        cenkods = q.field(0).asInt();
    }
    // the price column comes from the department's price number alone, 1 to 15
    if (cenkods < 2) cenkods = 1;
    if (cenkods > 15) throw core::Error(QStringLiteral("Nodaļas cenas numuram jābūt no 1 līdz 15: ") + QString::number(cenkods));
    const bool vecasCenas = !i.firmasRegNr.trimmed().isEmpty() && i.vecasCenasRegNr.contains(i.firmasRegNr.trimmed());

    // the clients' shop groups, stored once the rows are in the shop
    std::map<int, int> webId; // client -> group
    {
        db::Query q(c, QStringLiteral("SELECT ISN FROM N_KLIENT WHERE E_KLIENTS = 'T' ORDER BY ISN"));
        std::vector<int> klienti;
        for (q.open(); !q.eof(); q.next())
            klienti.push_back(q.field(0).asInt());
        for (int k : klienti)
            webId[k] = KlientaWWWGrupa(c, s, k, saites.zina);
    }
    std::set<qint64> grupas;
    for (const auto& [k, g] : webId)
        grupas.insert(g);

    std::map<qint64, CenuPrece> preces;
    {
        QString sql = QStringLiteral("SELECT P.ISN, P.ISPRGRUPA, P.WEB_NEW, P.WEB_NEW_DATLIDZ, P.WEB_SALE, P.WEB_SALE_DATLIDZ, "
                                     "P.WEB_NESUTIT, G.WEB_NESUTIT, CHAR_LENGTH(P.ISPRGRUPAVEL)");
        for (int n = 1; n <= 15; ++n)
            sql += QStringLiteral(", P.PARDCENA%1").arg(n);
        sql += QStringLiteral(" FROM N_KLPREC P LEFT JOIN N_PRGRUP G ON G.ISN = P.ISPRGRUPA");
        db::Query q(c, sql);
        for (q.open(); !q.eof(); q.next()) {
            CenuPrece& p = preces[q.field(0).asInt64()];
            p.grupa = q.field(1).asInt();
            p.jauna = ir(q.field(2).asString());
            p.jaunaLidz = q.field(3).isNull() ? QDate() : q.field(3).asDate();
            p.izpardosana = ir(q.field(4).asString());
            p.izpLidz = q.field(5).isNull() ? QDate() : q.field(5).asDate();
            const bool pati = nav(q.field(6).asString().trimmed());
            p.sutama = pati && nav(q.field(7).asString().trimmed());
            p.sutamaArSavu = p.sutama || (pati && q.field(8).asInt() > 0);
            for (int n = 1; n <= 15; ++n)
                p.cena[n] = q.field(8 + n).asDouble();
        }
    }
    std::vector<CenuRinda> rindas;
    const auto visam = [&](qint64 prece, double cena, const QDate& lidz, int prio, bool arGrupam) {
        rindas.push_back({prece, 1, cena, vakar, lidz, prio});
        if (arGrupam)
            for (qint64 g : grupas)
                rindas.push_back({prece, g, cena, vakar, lidz, prio});
    };
    statuss(QStringLiteral("Preču NEW un SALE"));
    for (const auto& [isn, p] : preces) {
        if (!p.sutama) continue;
        const bool laiks = (p.jaunaLidz.isValid() && p.jaunaLidz >= i.sodien) || (p.izpLidz.isValid() && p.izpLidz >= i.sodien);
        if (!laiks) continue;
        if (p.jauna) visam(isn, p.cena[cenkods], p.jaunaLidz.addDays(1), 888, p.izpardosana);
        else if (p.izpardosana) visam(isn, p.cena[10], p.izpLidz.addDays(1), 3, true);
    }
    // the department's own special prices; the client prices below compare with them
    std::map<qint64, double> nodalasAtlaide;
    {
        db::Query q(c, QStringLiteral("SELECT ISPRECE, ATLAIDE, DAT_LIDZ FROM O_SPECCENAS WHERE KLIENTNODALAFLAG = 2 AND "
                                      "ISKLIENT = :N AND DAT_LIDZ >= :D ORDER BY ISN"));
        q.setParam(u"N", i.nodala).setParam(u"D", i.sodien);
        std::set<std::tuple<qint64, double, QDate>> redzeti; // equal rows count once
        for (q.open(); !q.eof(); q.next()) {
            const qint64 prece = q.field(0).asInt64();
            nodalasAtlaide.emplace(prece, q.field(1).asDouble()); // the first one counts
            auto it = preces.find(prece);
            if (it == preces.end() || !it->second.sutamaArSavu) continue;
            if (!redzeti.insert({prece, q.field(1).asDouble(), q.field(2).asDate()}).second) continue;
            visam(prece, core::roundMoney(it->second.cena[cenkods] * (1 + q.field(1).asDouble() / 100)),
                  q.field(2).asDate().addDays(1), 3, true);
        }
    }
    statuss(QStringLiteral("Preču pazeminātā cena"));
    for (const auto& [isn, p] : preces) {
        if (!p.sutamaArSavu || p.cena[11] <= 0 || p.izpardosana) continue;
        const bool der = vecasCenas ? p.cena[11] > p.cena[cenkods] : p.cena[11] < p.cena[cenkods];
        if (der) visam(isn, vecasCenas ? p.cena[cenkods] : p.cena[11], QDate(2050, 12, 31), 999, true);
    }
    // the kind rule, then the sale price when it is lower; no price for a sale price number that is none
    const auto cena = [&](const CenuPrece& p, int flag, double cena1, double atlaide, double& out) {
        if (flag == 2) out = core::roundMoney(p.cena[1] * (1 + atlaide / 100));
        else if (flag == 3) {
            const int nr = int(cena1);
            if (nr < 1 || nr > 15 || nr != cena1) return false;
            out = p.cena[nr];
        } else
            out = cena1;
        if (p.izpardosana && p.cena[10] < out) out = p.cena[10];
        return true;
    };
    {
        db::Query q(c, QStringLiteral("SELECT S.ISPRECE, S.ISKLIENT, S.FLAG, S.CENA_1, S.ATLAIDE, S.DAT_NO, S.DAT_LIDZ, S.ISN "
                                      "FROM O_SPECCENAS S JOIN N_KLIENT K ON K.ISN = S.ISKLIENT WHERE K.E_KLIENTS = 'T' "
                                      "AND (S.KLIENTNODALAFLAG IS NULL OR S.KLIENTNODALAFLAG IN (0, 1)) ORDER BY S.ISN"));
        q.open();
        const int t = q.fetchAll();
        int n = 0;
        for (q.first(); !q.eof(); q.next()) {
            ++n;
            if (n == 1 || n % 1000 == 0) statuss(QStringLiteral("Speciālās cenas precēm %1/%2").arg(n).arg(t));
            auto it = preces.find(q.field(0).asInt64());
            if (it == preces.end() || !it->second.sutamaArSavu) continue;
            double v = 0;
            if (!cena(it->second, q.field(2).asInt(), q.field(3).asDouble(), q.field(4).asDouble(), v)) {
                if (saites.zina)
                    saites.zina(QStringLiteral("Klienta %1 speciālajai cenai precei %2 nav derīga cenas numura, nesūtām")
                                    .arg(q.field(1).asInt())
                                    .arg(it->first));
                continue;
            }
            const double na = nodalasAtlaide.count(it->first) ? nodalasAtlaide[it->first] : 0;
            if (na != 0 && !(v < it->second.cena[1] * (1 + na / 100))) {
                // the department's own price is lower: the client's row would never apply
                if (saites.zina)
                    saites.zina(QStringLiteral("Klienta %1 speciālajai cenai precei %2 nodaļas cena ir zemāka, nesūtām")
                                    .arg(q.field(1).asInt())
                                    .arg(it->first));
                continue;
            }
            const QDate no = q.field(5).isNull() || q.field(5).asDate() < kCenuSakums ? kCenuSakums : q.field(5).asDate();
            const QDate lidz = q.field(6).isNull() || q.field(6).asDate() < kCenuSakums ? kCenuBeigas : q.field(6).asDate();
            rindas.push_back({it->first, webId[q.field(1).asInt()], v, no, lidz, 2});
            gaita.check();
        }
    }
    {
        db::Query q(c, QStringLiteral("SELECT G.ISPRGRUPA, G.ISKLIENT, G.FLAG, G.CENA_1, G.ATLAIDE, G.DAT_NO, G.DAT_LIDZ, G.ISN "
                                      "FROM O_CENASPRGRUPAS G JOIN N_KLIENT K ON K.ISN = G.ISKLIENT WHERE K.E_KLIENTS = 'T' "
                                      "ORDER BY G.ISN"));
        q.open();
        const int t = q.fetchAll();
        int n = 0;
        for (q.first(); !q.eof(); q.next()) {
            const QDate no = q.field(5).isNull() || q.field(5).asDate() < kCenuSakums ? kCenuSakums : q.field(5).asDate();
            const QDate lidz = q.field(6).isNull() || q.field(6).asDate() < kCenuSakums ? kCenuBeigas : q.field(6).asDate();
            for (const auto& [isn, p] : preces) {
                if (p.grupa != q.field(0).asInt() || !p.sutamaArSavu) continue;
                ++n;
                if (n == 1 || n % 1000 == 0) statuss(QStringLiteral("Speciālās cenas preču grupām %1/%2").arg(n).arg(t));
                double v = 0;
                if (!cena(p, q.field(2).asInt(), q.field(3).asDouble(), q.field(4).asDouble(), v)) continue;
                rindas.push_back({isn, webId[q.field(1).asInt()], v, no, lidz, 4});
            }
            gaita.check();
        }
    }

    // the shop's table is emptied only now that every row is built
    OcServisaRezims rezims(s);
    db::MySqlConnection& m = s.c();
    const QString tab = s.T(u"product_special");
    m.execute(QStringLiteral("DELETE FROM ") + tab);
    qint64 id = m.scalar(QStringLiteral("SELECT MAX(product_special_id) FROM ") + tab).toInt64();
    const int N = int(rindas.size());
    const int paka = std::max(1, i.paka);
    const int paku = (N + paka - 1) / paka;
    db::MySqlInserter ins(m,
                          QStringLiteral("INSERT INTO ") + tab +
                              QStringLiteral(" (product_special_id, product_id, customer_group_id, price, date_start, "
                                             "date_end, priority)"),
                          7, paka);
    gaita.rows(0, N);
    for (int r = 0; r < N; ++r) {
        if (r % paka == 0) statuss(QStringLiteral("Ieraksti: %1; Paka: %2 no %3").arg(N).arg(r / paka + 1).arg(paku));
        const CenuRinda& x = rindas[size_t(r)];
        ins.add({++id, x.prece, x.grupa, x.cena, x.no.toString(Qt::ISODate), x.lidz.toString(Qt::ISODate), x.prioritate});
        gaita.rows(r + 1, N);
    }
    ins.flush();
    db::SaveScope save(c);
    db::Query u(c, QStringLiteral("UPDATE N_KLIENT SET WEB_ID = :W WHERE ISN = :K"), &save.transaction());
    for (const auto& [k, g] : webId)
        u.setParam(u"W", g).setParam(u"K", k).exec();
    save.commit();
    return N;
}
