/*
 * Sends stock to an OpenCart shop in two stages: our side is first read into memory under one
 * snapshot, then the shop tables are written from those maps and vectors alone. The map of
 * sendable goods decides what takes part, since stock rows of other goods are dropped while
 * reading. Pass 1 sets product totals and the option values our attributes point to. Pass 2 runs
 * when a stock option is named, and first makes the departments exist as values of that option,
 * because the product rows written next refer to them by number. Both passes share one prepared
 * update of option value quantities.
 */
#include "exchange/eshop/opencart/OcAtlikumi.h"
#include "common/data/RakstitajuTiesibas.h"
#include "exchange/eshop/opencart/OcSavienojums.h"
#include "platform/core/Error.h"
#include "platform/db/Condition.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"
#include <map>

namespace {

// One sendable item, kept in a map under its ISN, which is also used as the product_id in the
// shop.
struct Prece {
    QString art7;
    // Tells a stock row that sums to 0 from no stock row at all. The first takes part in pass 1
    // under any settings, the second only when all goods are sent.
    bool irAtlikums = false;
    double atlikums = 0;
};

struct OpcijasRinda {
    qint64 prece;
    int opcija;
};

// The sendable goods: the item itself is not held back, and its group is not either unless the
// item has web groups of its own.
const QString kSutamas = QStringLiteral(
    "(P.WEB_NESUTIT IS NULL OR P.WEB_NESUTIT IN ('F', '')) AND (G.WEB_NESUTIT IS NULL OR G.WEB_NESUTIT IN "
    "('F', '') OR CHAR_LENGTH(P.ISPRGRUPAVEL) > 0)");

// Builds an IN condition over the department keys for the given column. The caller places its
// sql() in the statement and then binds the same object to the query; one without the other does
// not work. The list must not be empty, which the sender checks before its first use.
db::Condition nodaluNosacijums(const QList<int>& nodalas, const QString& kolonna) {
    std::vector<db::Value> keys;
    for (int n : nodalas)
        keys.emplace_back(n);
    db::Condition k;
    k.add(kolonna, db::Op::In, keys);
    return k;
}

// A department's number in the shop; 0 when it has none (or none that is a number).
int eKods(const QString& t) {
    // " 12 " gives 12 and "A1" gives 0. A stored "0" also reads as no number, so callers need a
    // single test against 0.
    bool ok = false;
    const int k = t.trimmed().toInt(&ok);
    return ok ? k : 0;
}

} // namespace

void SutitAtlikumusOc(db::Connection& c, const Lietotajs& l, OcSavienojums& s, const OcAtlikumuIestatijumi& i,
                      const OcAtlikumuSaites& saites, ui::IProgress& gaita) {
    PrasitTiesibas(l, RakstitajaVeids::WWWVeikals, Darbiba::Labot);
    // The text is kept beside the number because an empty text, not the number 0, is what means
    // that no stock by department is wanted.
    const QString opcijaTeksts = i.atlikumaOpcija.trimmed();
    int opcija = 0;
    if (!opcijaTeksts.isEmpty()) {
        bool ok = false;
        opcija = opcijaTeksts.toInt(&ok);
        if (!ok) throw core::Error(QStringLiteral("OpenCart atlikuma atribūtam jābūt opcijas numuram: ") + opcijaTeksts);
    }
    if (i.nodalas.isEmpty()) throw core::Error(QStringLiteral("Nav izvēlēta atlikumu nodaļa !!!"));

    // everything of ours first, from one consistent view
    std::map<qint64, Prece> preces; // sendable goods
    // Items by their ART7 value, used for grouping. Several items may carry the same value, hence
    // a multimap.
    std::multimap<QString, qint64> pecArt7;
    std::multimap<qint64, std::pair<int, QString>> opcijas; // item -> option id, value
    struct NodalasAtl {
        qint64 prece;
        int kods;
        double atlikums;
    };
    // Already merged by item and shop department number, so a pair occurs here once and pass 2
    // writes its quantity once.
    std::vector<NodalasAtl> paNodalam;
    struct Nodala {
        QString nosaukums;
        int kods;
    };
    // Only departments with a shop number, in ISN order. The order matters when two share a
    // number: the first one gives the name to a new description.
    std::vector<Nodala> nodalas;
    {
        // The totals of pass 1 and the department figures of pass 2 come from separate queries.
        // The shared snapshot keeps a stock movement between them from making the two disagree.
        db::Transaction t(c, db::Transaction::Kind::ReadOnlySnapshot);
        t.start();
        db::Query p(c,
                    QStringLiteral("SELECT P.ISN, P.ARTIKULS7 FROM N_KLPREC P LEFT JOIN N_PRGRUP G ON G.ISN = "
                                   "P.ISPRGRUPA WHERE ") + kSutamas,
                    &t);
        for (p.open(); !p.eof(); p.next()) {
            Prece& x = preces[p.field(0).asInt64()];
            x.art7 = p.field(1).asString();
            pecArt7.emplace(x.art7, p.field(0).asInt64());
        }
        const db::Condition kur = nodaluNosacijums(i.nodalas, QStringLiteral("ISNODALA"));
        db::Query a(c,
                    QStringLiteral("SELECT ISPRECE, SUM(ATLIKUMS) FROM O_TEKATLIK WHERE ") +
                        kur.sql(db::ColumnList{QStringLiteral("ISNODALA")}) + QStringLiteral(" GROUP BY ISPRECE"),
                    &t);
        kur.bind(a);
        for (a.open(); !a.eof(); a.next()) {
            // Looked up with find, not with [], which would add the item to the map and so send
            // goods that the filter held back.
            auto it = preces.find(a.field(0).asInt64());
            if (it == preces.end()) continue;
            it->second.irAtlikums = true;
            it->second.atlikums = a.field(1).asDouble();
        }
        db::Query o(c, QStringLiteral("SELECT ISPRECE, GRUPAS_ID, VERTIBA FROM O_ATRIBUTI WHERE ATRIBUTS_OPCIJA = 1"), &t);
        for (o.open(); !o.eof(); o.next()) {
            if (o.field(1).asString().trimmed().isEmpty() || o.field(2).asString().isEmpty()) continue;
            bool ok = false;
            const int id = o.field(1).asString().trimmed().toInt(&ok);
            if (!ok) continue; // not a shop option number: nothing of the shop stands for it
            opcijas.emplace(o.field(0).asInt64(), std::make_pair(id, o.field(2).asString()));
        }
        if (opcija || !opcijaTeksts.isEmpty()) {
            db::ColumnList kol;
            // The department condition is used a second time, but this query joins two tables, so
            // its column is mapped to the aliased name.
            kol.add(QStringLiteral("ISNODALA"), QStringLiteral("A.ISNODALA"));
            db::Query n(c,
                        QStringLiteral("SELECT A.ISPRECE, D.E_SHOP_KODS, SUM(A.ATLIKUMS) FROM O_TEKATLIK A JOIN "
                                       "N_DEPART D ON D.ISN = A.ISNODALA WHERE ") +
                            kur.sql(kol) + QStringLiteral(" GROUP BY A.ISPRECE, D.E_SHOP_KODS"),
                        &t);
            kur.bind(n);
            std::map<std::pair<qint64, int>, double> summas;
            for (n.open(); !n.eof(); n.next()) {
                const int k = eKods(n.field(1).asString());
                // a department the shop has no number for stays out of the stock by department
                if (k == 0 || !preces.count(n.field(0).asInt64())) continue;
                // The query groups by the code as text, so "5" and " 5" arrive as separate rows.
                // Adding under the parsed number merges them: 3 and 4 pieces become 7 for
                // department 5. Stock of departments without a number is in the total but not
                // here, so the department values may add up to less than the total.
                summas[{n.field(0).asInt64(), k}] += n.field(2).asDouble();
            }
            for (const auto& [key, v] : summas)
                paNodalam.push_back({key.first, key.second, v});
            const db::Condition dk = nodaluNosacijums(i.nodalas, QStringLiteral("ISN"));
            db::Query d(c,
                        QStringLiteral("SELECT GNOS, E_SHOP_KODS FROM N_DEPART WHERE ") +
                            dk.sql(db::ColumnList{QStringLiteral("ISN")}) + QStringLiteral(" ORDER BY ISN"),
                        &t);
            dk.bind(d);
            for (d.open(); !d.eof(); d.next())
                if (eKods(d.field(1).asString()) != 0) nodalas.push_back({d.field(0).asString(), eKods(d.field(1).asString())});
        }
        t.commit();
    }
    // Gives the product total. Ungrouped, it is the item's own stock, or 1 for an item without a
    // stock row, which gets this far only when all goods are sent. Grouped, it is the sum over the
    // sendable items with the same ART7: two items holding 3 and 2 pieces both get 5. A member
    // without a stock row adds 0.
    const auto figura = [&](qint64 isn, const Prece& x) {
        if (!i.grupetPec7) return x.irAtlikums ? x.atlikums : 1.0;
        double sum = 0;
        auto [b, e] = pecArt7.equal_range(x.art7);
        for (auto it = b; it != e; ++it)
            sum += preces[it->second].atlikums;
        (void)isn;
        return sum;
    };

    // Entered only after the settings are checked and our side is read, so a refusal or a failed
    // read happens before the shop goes into maintenance. The object must live to the end of the
    // function, as both passes run under it.
    OcServisaRezims rezims(s);
    db::MySqlConnection& m = s.c();
    // Written into the text of the shared update, so it applies to the option values of both
    // passes.
    const int subtract = i.lautAr0 ? 0 : 1;
    db::MySqlQuery povAtj(m, QStringLiteral("UPDATE ") + s.T(u"product_option_value") +
                                 QStringLiteral(" SET quantity = :DAUDZUMS, subtract = ") + QString::number(subtract) +
                                 QStringLiteral(" WHERE product_option_value_id = :ID"));
    // Should a product hold several values of the option, the lowest id is taken, so repeated runs
    // update the same row.
    db::MySqlQuery povMekl(
        m, QStringLiteral("SELECT product_option_value.product_option_value_id, product_option_value.option_value_id "
                          "FROM ") +
               s.T(u"product_option_value") + QStringLiteral(" product_option_value JOIN ") + s.T(u"product_option") +
               QStringLiteral(" product_option ON product_option.product_option_id = "
                              "product_option_value.product_option_id WHERE product_option_value.product_id = :ISPRECE "
                              "AND product_option.option_id = :OPTION_ID ORDER BY "
                              "product_option_value.product_option_value_id LIMIT 1"));
    db::MySqlQuery prodAtj(m, QStringLiteral("UPDATE ") + s.T(u"product") +
                                  QStringLiteral(" SET quantity = :DAUDZUMS WHERE product_id = :ISPRECE"));
    // Has to come before pass 1. It sets the whole product table to 1, including products our side
    // does not send, and pass 1 then overwrites those whose total is above 1.
    if (i.visasPreces) m.execute(QStringLiteral("UPDATE ") + s.T(u"product") + QStringLiteral(" SET quantity = 1"));

    // pass 1: the totals
    std::vector<qint64> rindas;
    // Collected first so that the progress has a row count. Unless all goods are sent, an item
    // without a stock row is left out and its shop quantity stays as it was.
    for (const auto& [isn, x] : preces)
        if (x.irAtlikums || i.visasPreces) rindas.push_back(isn);
    const int n1 = int(rindas.size());
    gaita.rows(0, n1);
    for (int r = 0; r < n1; ++r) {
        const qint64 isn = rindas[size_t(r)];
        const Prece& x = preces[isn];
        // The status is shown for the first row of each hundred and for the last: with 250 rows at
        // 1, 101, 201 and 250.
        if (saites.statuss && (r % 100 == 0 || r + 1 == n1))
            saites.statuss(QStringLiteral("Preču atlikumi (kopējie) %1/%2").arg(r + 1).arg(n1));
        const double f = figura(isn, x);
        // False when all goods are sent and the total is 1 or less. The product then keeps the 1
        // set beforehand and its option values get 1 as well, so totals of 0 and -2 both show as
        // 1, while 7 goes out as 7.
        const bool pilns = !i.visasPreces || f > 1;
        if (pilns) prodAtj.setParam(u"DAUDZUMS", f).setParam(u"ISPRECE", isn).exec();
        std::vector<qint64> kam{isn};
        // In a group the options of all its members are written under this one product. With items
        // 10 and 11 holding 3 and 2 pieces, product 10 gets 5 in total, 3 on the option of item 10
        // and 2 on that of item 11; product 11 is treated the same way in its own turn.
        if (i.grupetPec7) {
            kam.clear();
            auto [b, e] = pecArt7.equal_range(x.art7);
            for (auto it = b; it != e; ++it)
                kam.push_back(it->second);
        }
        for (qint64 k : kam) {
            auto [b, e] = opcijas.equal_range(k);
            for (auto it = b; it != e; ++it) {
                // The product is the row's item, while the option comes from the group member k.
                // They are the same item when grouping is off.
                povMekl.setParam(u"ISPRECE", isn).setParam(u"OPTION_ID", it->second.first).open();
                if (povMekl.eof()) continue; // the product has no value of that option
                // The member's own stock, not the group total.
                const double d = pilns ? preces[k].atlikums : 1.0;
                povAtj.setParam(u"DAUDZUMS", d).setParam(u"ID", povMekl.value(0)).exec();
            }
        }
        gaita.rows(r + 1, n1);
    }
    if (saites.zina) saites.zina(QStringLiteral("Kopējie atlikumi aizsūtīti"));

    // pass 2: by department
    if (opcijaTeksts.isEmpty()) {
        // The totals of pass 1 are already written and stay so; leaving here is a normal end, not
        // an error.
        const QString t = QStringLiteral("Nav ievadīts atlikuma atribūts, atlikumus pa nodaļām nesūtām");
        if (saites.zina) saites.zina(t);
        if (saites.statuss) saites.statuss(t);
        return;
    }
    if (saites.zina) saites.zina(QStringLiteral("Sāku atlikumu sūtīšanu pa nodaļām ..."));
    std::vector<qint64> valodas;
    {
        db::MySqlQuery v(m, QStringLiteral("SELECT language_id FROM ") + s.T(u"language") + QStringLiteral(" ORDER BY language_id"));
        for (v.open(); !v.eof(); v.next())
            valodas.push_back(v.value(0).toInt64());
    }
    // The department's shop number serves as the option_value_id. If two departments share a
    // number, the second finds the row made for the first and adds nothing.
    for (const Nodala& d : nodalas) {
        const db::Params ov{{"OV", d.kods}, {"OPC", opcija}};
        if (m.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + s.T(u"option_value") +
                         QStringLiteral(" WHERE option_value_id = :OV AND option_id = :OPC"),
                     ov)
                .toInt() == 0)
            m.execute(QStringLiteral("INSERT INTO ") + s.T(u"option_value") +
                          QStringLiteral(" (option_value_id, option_id, sort_order) VALUES (:OV, :OPC, 1)"),
                      ov);
        // A description already there is skipped, so a name edited in the shop is kept and a
        // department renamed on our side does not change it.
        for (qint64 l : valodas) {
            const db::Params p{{"OV", d.kods}, {"L", l}, {"OPC", opcija}};
            if (m.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + s.T(u"option_value_description") +
                             QStringLiteral(" WHERE option_value_id = :OV AND language_id = :L AND option_id = :OPC"),
                         p)
                    .toInt() > 0)
                continue;
            // A failed description costs the name in one language only: it is reported and the
            // loop goes on, as the quantities do not depend on it.
            try {
                db::Params pn = p;
                pn.set(QStringLiteral("N"), d.nosaukums);
                m.execute(QStringLiteral("INSERT INTO ") + s.T(u"option_value_description") +
                              QStringLiteral(" (option_value_id, language_id, option_id, name) VALUES (:OV, :L, :OPC, :N)"),
                          pn);
            } catch (const db::Error& e) {
                if (saites.kluda)
                    saites.kluda(QStringLiteral("Kļūda ievietojot tabulā option_value_description (1)\n") + e.message());
            }
        }
    }
    db::MySqlQuery poMekl(m, QStringLiteral("SELECT product_option_id FROM ") + s.T(u"product_option") +
                                 QStringLiteral(" WHERE product_id = :P AND option_id = :OPC ORDER BY product_option_id LIMIT 1"));
    db::MySqlQuery poIel(m, QStringLiteral("INSERT INTO ") + s.T(u"product_option") +
                                QStringLiteral(" (product_id, option_id, required, value) VALUES (:P, :OPC, 1, ' ')"));
    db::MySqlQuery povMekl2(m, QStringLiteral("SELECT product_option_value_id FROM ") + s.T(u"product_option_value") +
                                   QStringLiteral(" WHERE product_option_id = :PO AND product_id = :P AND option_id = :OPC "
                                                  "AND option_value_id = :OV ORDER BY product_option_value_id LIMIT 1"));
    db::MySqlQuery povIel(m, QStringLiteral("INSERT INTO ") + s.T(u"product_option_value") +
                                 QStringLiteral(" (product_option_id, product_id, option_id, option_value_id, quantity, "
                                                "subtract, price, price_prefix, points, points_prefix, weight, "
                                                "weight_prefix) VALUES (:PO, :P, :OPC, :OV, 0, 0, 0, ' ', 0, ' ', 0, ' ')"));
    const int n2 = int(paNodalam.size());
    gaita.rows(0, n2);
    for (int r = 0; r < n2; ++r) {
        const NodalasAtl& a = paNodalam[size_t(r)];
        if (saites.statuss && (r % 100 == 0 || r + 1 == n2))
            saites.statuss(QStringLiteral("Preču atlikumi nodaļās %1/%2").arg(r + 1).arg(n2));
        poMekl.setParam(u"P", a.prece).setParam(u"OPC", opcija).open();
        qint64 po = poMekl.eof() ? 0 : poMekl.value(0).toInt64();
        // The product does not offer the stock option yet, so it is attached first; the value row
        // below needs its id.
        if (po == 0) {
            poIel.setParam(u"P", a.prece).setParam(u"OPC", opcija).exec();
            po = poIel.lastInsertId();
        }
        povMekl2.setParam(u"PO", po).setParam(u"P", a.prece).setParam(u"OPC", opcija).setParam(u"OV", a.kods).open();
        qint64 pov = povMekl2.eof() ? 0 : povMekl2.value(0).toInt64();
        // The new row starts with quantity 0 and subtract 0. Both are replaced by the update that
        // follows for new and old rows alike, so the insert must not be used without it.
        if (pov == 0) {
            povIel.setParam(u"PO", po).setParam(u"P", a.prece).setParam(u"OPC", opcija).setParam(u"OV", a.kods).exec();
            pov = povIel.lastInsertId();
        }
        povAtj.setParam(u"DAUDZUMS", a.atlikums).setParam(u"ID", pov).exec();
        gaita.rows(r + 1, n2);
    }
    if (saites.zina) saites.zina(QStringLiteral("Atlikumi pa nodaļām iesūtīti"));
}
