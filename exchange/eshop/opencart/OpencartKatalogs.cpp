/*
 * Sends a goods catalog from a Firebird database to an OpenCart shop's MySQL tables in two stages.
 * LasitOcStavokli first reads what the shop already holds; Buvetajs then reads groups, goods and
 * stock within one snapshot and turns them into rows ready to insert; Rakstitajs finally deletes
 * old rows and inserts the new ones in packages. A full run (visas) clears the shop tables first,
 * while a partial run sends what changed or what the shop lacks. Groups, goods and stock must be
 * loaded before any step that builds products, attributes or options. Pictures and messages go
 * through the caller's callbacks.
 */
#include "exchange/eshop/opencart/OpencartKatalogs.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/helpers/Datumi.h"
#include "common/helpers/Teksti.h"
#include "exchange/eshop/opencart/OcSavienojums.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/db/Condition.h"
#include "platform/db/Connection.h"
#include "platform/db/MySql.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"
#include <algorithm>
#include <cmath>

namespace ockat {

// COALESCE makes a missing flag count as 'F', so an item with no flag is sendable. The text
// expects the goods table to be aliased P in the query that uses it.
const QString kSutamaPati = QStringLiteral("COALESCE(P.WEB_NESUTIT, 'F') = 'F'");
// Expects the groups table as alias G, brought in by a LEFT JOIN. An item whose group does not
// exist then has a null flag here and counts as sendable.
const QString kSutamaGrupa = QStringLiteral("COALESCE(G.WEB_NESUTIT, 'F') = 'F'");

// The goods that may go to the shop: their own flag, and their group's unless (3.0, and the
// attributes of both) they have web groups of their own.
QString sutamas(bool arSaviemWeb) {
    if (!arSaviemWeb) return kSutamaPati + QStringLiteral(" AND ") + kSutamaGrupa;
    // Example: an item flagged 'F' in a group flagged 'T', with its own web groups "|12|", passes
    // here but fails the condition above. A null or empty ISPRGRUPAVEL does not satisfy
    // CHAR_LENGTH > 0, so such an item still depends on its group.
    return kSutamaPati + QStringLiteral(" AND (") + kSutamaGrupa + QStringLiteral(" OR CHAR_LENGTH(P.ISPRGRUPAVEL) > 0)");
}

// Trims first, so a flag padded with spaces still counts. Whatever is not a plain 'T', the empty
// text included, reads as no.
bool irJa(const QString& t) { return t.trimmed() == QLatin1String("T"); }

// Makes a name fit for a keyword: transliterated, spaces turned into '-', double quotes dropped. A
// '/' or '|' stays in; OcAtslegasTeksts relies on the '|' still being there when it cuts the
// joined name.
QString tT(const QString& x) {
    QString k = Transliteret(x);
    k.replace(QLatin1Char(' '), QLatin1Char('-'));
    k.remove(QLatin1Char('"'));
    return k;
}

// Does the same as tT for an article code, but also turns '/' into '-', so a code such as "A/12"
// does not add a path step to the keyword.
QString tA(const QString& x) {
    QString k = Transliteret(x);
    k.replace(QLatin1Char(' '), QLatin1Char('-'));
    k.replace(QLatin1Char('/'), QLatin1Char('-'));
    k.remove(QLatin1Char('"'));
    return k;
}

// Keeps the text before the first '|', or the whole text when it has none: "Soma|XL" gives "Soma".
// A text that begins with '|' gives the empty text.
QString lidzPirmajai(const QString& t) {
    const qsizetype k = t.indexOf(QLatin1Char('|'));
    return k < 0 ? t : t.left(k);
}

// A name cut down to what follows its last '~' or '|'.
QString peecPedejas(QString t) {
    // Each pass cuts at the first '~' while there is one, and only then at the first '|'.
    // "A|B~C|D" becomes "C|D" and then "D". Each cut shortens the text by at least one character,
    // so the loop ends; a name ending in a separator gives the empty text.
    for (;;) {
        const qsizetype a = t.indexOf(QLatin1Char('~'));
        const qsizetype b = t.indexOf(QLatin1Char('|'));
        if (a < 0 && b < 0) return t;
        t = t.mid((a >= 0 ? a : b) + 1);
    }
}

struct Teksti {
    QString gnos[5]; // main, second, third, fourth, Russian
    QString apraksts[5];
};

// Which set of texts a shop language takes: 1 second, 2 third, 3 fourth, 4 Russian, 0 the main.
struct ValoduKodi {
    int k2 = 0, k3 = 0, k4 = 0, rus = 0;
    int kopa(int valoda) const {
        // The codes are tried in this order, so when two settings hold the same language id the
        // earlier set wins. A language that no setting names takes the main texts.
        if (valoda == k2) return 1;
        if (valoda == k3) return 2;
        if (valoda == k4) return 3;
        if (valoda == rus) return 4;
        return 0;
    }
};

// Reads the language ids that the second, third, fourth and Russian texts belong to. With no
// settings row each code becomes -1, and every shop language gets the main texts.
ValoduKodi valoduKodi(db::Connection& c, db::Transaction& t) {
    db::Query q(c, QStringLiteral("SELECT FIRST 1 WWW_KODS_GNOS2, WWW_KODS_GNOS3, WWW_KODS_GNOS4, WWW_KODS_GNOS_RUS "
                                  "FROM N_ISI2"),
                &t);
    q.open();
    ValoduKodi k;
    // an empty code matches no language: no shop language has the id -1
    const auto kods = [&](int i) { return q.eof() || q.field(i).isNull() || q.field(i).asInt() == 0 ? -1 : q.field(i).asInt(); };
    k.k2 = kods(0);
    k.k3 = kods(1);
    k.k4 = kods(2);
    k.rus = kods(3);
    return k;
}

// The two flags differ for values other than empty, 'F' and 'T': such a group has sutama false but
// neT true. derigsAtributam goes by sutama, while kategorijas uses neT to decide whether a parent
// may be linked.
struct Grupa {
    qint64 isn = 0, vecaks = 0;
    bool sutama = true; // the flag is 'F' or none
    bool neT = true;    // the flag is anything but 'T'
};

// One goods item as read from the database. art[6] is ARTIKULS7, the code goods are grouped by,
// and art7Null tells a null code from an empty one, since an empty text still forms a group of its
// own. gnos and apraksts are indexed as ValoduKodi::kopa returns: 0 main, 4 Russian.
struct Prece {
    qint64 isn = 0, grupa = 0, razotajs = 0;
    QString art[7], artN, prece, inos, gnos[5], apraksts[5], seo, metaD, metaK, grupasVel, mervieniba;
    bool ari0 = false, jauna = false, gabala = false, svari = false, mainita = false, patiSutama = false, art7Null = false;
    QDate jaunaLidz;
    bool jaunaLidzNull = true;
    // Prices are indexed by their own number, 1 to 15; cena[0] stays 0 and is not read from the
    // database.
    double cena[16] = {}, litraza = 0, garums = 0, augstums = 0, platums = 0, bruto = 0, neto = 0, minimums = 0;
    // Index 0 is BILDE and index k - 1 is BILDEk, so BILDE10 is bildes[9]. Only the state is kept
    // here; the bytes are fetched one picture at a time by bilde().
    int bildes[10] = {}; // 0 none, 1 present without bytes, 2 with bytes
};

// Builds the catalog from the goods database without writing to the shop tables itself. It keeps
// references to the settings, the shop state and the callbacks, so these must outlive it. One
// object serves one run, because buvet() moves the result out.
class Buvetajs {
public:
    Buvetajs(db::Connection& c, const OcKatalogaIestatijumi& i, const OcVeikalaStavoklis& st, const OcKatalogaSaites& s,
             ui::IProgress& g)
        : m_c(c), m_i(i), m_st(st), m_s(s), m_g(g), m_t(c, db::Transaction::Kind::ReadOnlySnapshot) {
        m_t.start();
    }

    // The order matters. grupas() and preces() fill the maps the later steps look in, atlikumi()
    // must come before stock is asked for, and svaraKlases() must fill m_vienibas before
    // produkti() puts the class into its rows.
    OcKatalogs buvet() {
        m_kodi = valoduKodi(m_c, m_t);
        grupas();
        preces();
        atlikumi();
        if (m_i.versija >= 3) svaraKlases();
        razotaji();
        kategorijas();
        produkti();
        m_k.atributuLapas = atributuLapas();
        opcijas();
        if (!m_i.visas) izslegti();
        return std::move(m_k);
    }

    std::vector<OcAtributuLapa> atributuLapas();
    // Loads what atributuLapas() needs when attributes are sent alone: it looks in m_preces,
    // m_pecArt7, m_grupas and m_atlikumi, which are empty until this has run. Throws like
    // atlikumi() when no stock department is chosen.
    void lasitGrupasUnPreces() {
        m_kodi = valoduKodi(m_c, m_t);
        grupas();
        preces();
        atlikumi();
    }

private:
    void statuss(const QString& t) {
        if (m_s.statuss) m_s.statuss(t);
    }
    // The day of the last run without its time. Conditions built on it count the whole of that day
    // as changed, so an item edited that morning is sent again even if the run was in the evening.
    QDate kopsDatuma() const { return m_i.pedejaReize.date(); }
    bool sutama(const Prece& p) const { return m_sutamas.count(p.isn) > 0; }

    // Reads every group, the unsendable ones too, because vecaki() walks through them and
    // kategorijas() must know whether a parent is withheld.
    void grupas() {
        db::Query q(m_c, QStringLiteral("SELECT ISN, ISPARENT, WEB_NESUTIT FROM N_PRGRUP"), &m_t);
        for (q.open(); !q.eof(); q.next()) {
            const QString f = q.field(2).asString();
            m_grupas[q.field(0).asInt64()] = {q.field(0).asInt64(), q.field(1).asInt64(),
                                              q.field(2).isNull() || f == QLatin1String("F"), !irJa(f)};
        }
    }

    // Every goods item with what the export sends of it; the sendable ones are marked.
    void preces() {
        // The columns are read back below by a running index, so the order of this list and of the
        // reads must change together. Field 9, ARTIKULS7, is also read by its fixed number, so a
        // column added before it shifts that as well.
        QString sql = QStringLiteral(
            "SELECT P.ISN, P.ISPRGRUPA, P.ISPAPILDGRUP3, P.ARTIKULS, P.ARTIKULS2, P.ARTIKULS3, P.ARTIKULS4, P.ARTIKULS5, "
            "P.ARTIKULS6, P.ARTIKULS7, P.ARTIKULI_N, P.GNOS, P.INOS, P.GNOS2, P.GNOS3, P.GNOS4, P.GNOS_RUS, P.WWW_COMENT, "
            "P.WWW_COMENT2, P.WWW_COMENT3, P.WWW_COMENT4, P.WWW_COMENT_RUS, P.WWW_SEO, P.WWW_META_DESCRIPTION, "
            "P.WWW_META_KEYWORD, P.ISPRGRUPAVEL, P.MERVIENIBA, P.WWW_ARI0, P.WEB_NEW, P.WEB_NEW_DATLIDZ, P.GABALPRECE, "
            "P.EXPSVARI, P.LITRAZA, P.GARUMS, P.AUGSTUMS, P.PLATUMS, P.BRUTOSVARS, P.NETTO, P.WWW_MINIMUMS, "
            "CASE WHEN P.EDITDAT >= :D THEN 1 ELSE 0 END, CASE WHEN ") +
            sutamas(m_i.versija >= 3) + QStringLiteral(" THEN 1 ELSE 0 END, CASE WHEN ") + kSutamaPati +
            QStringLiteral(" THEN 1 ELSE 0 END");
        for (int n = 1; n <= 15; ++n)
            sql += QStringLiteral(", P.PARDCENA%1").arg(n);
        for (int n = 1; n <= 10; ++n) {
            const QString b = n == 1 ? QStringLiteral("P.BILDE") : QStringLiteral("P.BILDE%1").arg(n);
            // Tells the states apart in the database, so that the picture bytes of all goods need
            // not be loaded to learn which pictures exist.
            sql += QStringLiteral(", CASE WHEN %1 IS NULL THEN 0 WHEN OCTET_LENGTH(%1) = 0 THEN 1 ELSE 2 END").arg(b);
        }
        // The order by ISN is relied on later: each list in m_pecArt7 comes out in rising key
        // order, and the first sendable key found in it is the lowest.
        sql += QStringLiteral(" FROM N_KLPREC P LEFT JOIN N_PRGRUP G ON G.ISN = P.ISPRGRUPA ORDER BY P.ISN");
        db::Query q(m_c, sql, &m_t);
        q.setParam(u"D", QDateTime(kopsDatuma(), QTime(0, 0)));
        int n = 0;
        for (q.open(); !q.eof(); q.next()) {
            Prece p;
            int k = 0;
            p.isn = q.field(k++).asInt64();
            p.grupa = q.field(k++).asInt64();
            p.razotajs = q.field(k++).asInt64();
            for (QString& a : p.art)
                a = q.field(k++).asString();
            p.artN = q.field(k++).asString();
            p.prece = q.field(k++).asString();
            p.inos = q.field(k++).asString();
            for (int j = 1; j < 5; ++j)
                p.gnos[j] = q.field(k++).asString();
            p.gnos[0] = p.prece;
            for (QString& a : p.apraksts)
                a = q.field(k++).asString();
            p.seo = q.field(k++).asString();
            p.metaD = q.field(k++).asString();
            p.metaK = q.field(k++).asString();
            p.grupasVel = q.field(k++).asString();
            p.mervieniba = q.field(k++).asString();
            p.ari0 = irJa(q.field(k++).asString());
            p.jauna = irJa(q.field(k++).asString());
            p.jaunaLidzNull = q.field(k).isNull();
            // A missing date becomes 1899-12-30, the zero day of Delphi and OLE dates, and is sent
            // as such for an item marked new.
            p.jaunaLidz = p.jaunaLidzNull ? QDate(1899, 12, 30) : q.field(k).asDate();
            ++k;
            {
                const QString g = q.field(k++).asString().trimmed();
                // Unlike the other flags, any value but empty or 'F' counts as yes here.
                p.gabala = !(g.isEmpty() || g == QLatin1String("F"));
            }
            p.svari = irJa(q.field(k++).asString());
            p.litraza = q.field(k++).asDouble();
            p.garums = q.field(k++).asDouble();
            p.augstums = q.field(k++).asDouble();
            p.platums = q.field(k++).asDouble();
            p.bruto = q.field(k++).asDouble();
            p.neto = q.field(k++).asDouble();
            p.minimums = q.field(k++).asDouble();
            // changed since the last run, or never taken by the shop
            p.mainita = q.field(k++).asInt() == 1 || !m_st.produkti.count(p.isn);
            const bool der = q.field(k++).asInt() == 1;
            p.patiSutama = q.field(k++).asInt() == 1;
            for (int c = 1; c <= 15; ++c)
                p.cena[c] = q.field(k++).asDouble();
            for (int& b : p.bildes)
                b = q.field(k++).asInt();
            if (der) m_sutamas.insert(p.isn);
            // Every item with a code is listed, sendable or not, because the group's stock sums
            // them all. The list must be filled before the item is moved into m_preces below, as
            // the move may leave art[6] empty.
            if (!q.field(9).isNull()) m_pecArt7[p.art[6]].push_back(p.isn);
            else p.art7Null = true;
            m_preces.emplace(p.isn, std::move(p));
            if (++n % 1000 == 0) m_g.check();
        }
    }

    // Sums each item's stock over the chosen departments. An empty choice is refused with an
    // error, since otherwise there would be no list for the IN condition. Items without a stock
    // row are simply not in the map.
    void atlikumi() {
        if (m_i.nodalas.isEmpty()) throw core::Error(QStringLiteral("Nav izvēlēta atlikumu nodaļa !!!"));
        std::vector<db::Value> keys;
        for (int n : m_i.nodalas)
            keys.emplace_back(n);
        db::Condition kur;
        kur.add(QStringLiteral("ISNODALA"), db::Op::In, keys);
        db::Query a(m_c,
                    QStringLiteral("SELECT ISPRECE, SUM(ATLIKUMS) FROM O_TEKATLIK WHERE ") +
                        kur.sql(db::ColumnList{QStringLiteral("ISNODALA")}) + QStringLiteral(" GROUP BY ISPRECE"),
                    &m_t);
        kur.bind(a);
        for (a.open(); !a.eof(); a.next())
            m_atlikumi[a.field(0).asInt64()] = a.field(1).asDouble();
    }
    // An item with no row in the chosen departments counts as 0, so a missing row and a true zero
    // look the same to the callers.
    double atlikums(qint64 prece) const {
        auto it = m_atlikumi.find(prece);
        return it == m_atlikumi.end() ? 0 : it->second;
    }
    // The stock of an article group: every goods item of the code, sendable or not.
    double art7Atlikums(const QString& art7) const {
        double s = 0;
        auto it = m_pecArt7.find(art7);
        if (it != m_pecArt7.end())
            for (qint64 p : it->second)
                s += atlikums(p);
        return s;
    }
    // The shop product of a goods item: itself, or grouped the lowest sendable item of its code.
    qint64 produktaAtslega(const Prece& p, bool arSaviemWeb) const {
        // Without grouping, or for an item whose code is null, the item is its own product. An
        // empty code is not null and does group.
        if (!m_i.grupetPec7 || p.art7Null) return p.isn;
        auto it = m_pecArt7.find(p.art[6]);
        if (it == m_pecArt7.end()) return p.isn;
        for (qint64 x : it->second) { // in key order
            const Prece& v = m_preces.at(x);
            // Example: a code shared by items 5, 8 and 11, with 5 not sendable, gives 8 for each
            // of the three. If none of them qualifies, the item's own key is returned.
            if (derigsAtributam(v, arSaviemWeb)) return x;
        }
        return p.isn;
    }
    // May the item's attributes (with its own web groups) or options (without) go to the shop.
    bool derigsAtributam(const Prece& p, bool arSaviemWeb) const {
        if (!p.patiSutama) return false;
        auto g = m_grupas.find(p.grupa);
        const bool grupa = g == m_grupas.end() || g->second.sutama;
        return grupa || (arSaviemWeb && !p.grupasVel.isEmpty());
    }

    // Gives each unit of the sendable goods a weight class. Shop classes are matched by the first
    // four characters of the unit, so "litrs" and "litri" both look for "litr" and share a class.
    // A unit the shop lacks takes the next free id and is added at once to the local map, so a
    // later unit with the same four characters finds it.
    void svaraKlases() {
        std::map<QString, int> klases = m_st.svaraKlases;
        int nakama = m_st.nakamaSvaraKlase;
        std::set<QString> redzetas;
        for (const auto& [isn, p] : m_preces) {
            // The last test also records the unit, and it is reached only for a sendable item with
            // a unit, so units used only by withheld goods create no class.
            if (!sutama(p) || p.mervieniba.isEmpty() || !redzetas.insert(p.mervieniba).second) continue;
            const QString k = p.mervieniba.left(4);
            auto it = klases.find(k);
            if (it == klases.end()) {
                it = klases.emplace(k, nakama).first;
                m_k.svaraKlases.push_back({nakama, p.mervieniba, k});
                ++nakama;
            }
            // Keyed by the whole unit text, not its four characters, because produkti() looks the
            // class up by the item's full unit.
            m_vienibas[p.mervieniba] = it->second;
        }
    }

    // Collects the manufacturers of the sendable goods, each with its picture. A partial run
    // leaves out those the shop already has: the writer does not delete manufacturers then, so
    // their keys would still be taken.
    void razotaji() {
        db::Query q(
            m_c,
            QStringLiteral(
                "SELECT DISTINCT P.ISPAPILDGRUP3, R.GNOS FROM N_KLPREC P JOIN N_PAPILDGRUP3 R ON R.ISN = "
                "P.ISPAPILDGRUP3 LEFT JOIN N_PRGRUP G ON G.ISN = P.ISPRGRUPA WHERE ") +
                sutamas(m_i.versija >= 3) + QStringLiteral(" ORDER BY 1"),
            &m_t);
        std::vector<std::pair<qint64, QString>> r;
        for (q.open(); !q.eof(); q.next())
            r.emplace_back(q.field(0).asInt64(), q.field(1).asString());
        statuss(QStringLiteral("Ievietoju ražotājus"));
        std::set<qint64> jau;
        for (const auto& [id, vards] : r) {
            if (!jau.insert(id).second) continue; // one row per manufacturer, whatever its name reads
            if (!m_i.visas && m_st.razotaji.count(id)) continue;
            db::Query b(m_c, QStringLiteral("SELECT BILDE FROM N_PAPILDGRUP3 WHERE ISN = :I"), &m_t);
            b.setParam(u"I", id);
            b.open();
            QString attels;
            if (!b.eof() && !b.field(0).isNull()) attels = attelaCels(QStringLiteral("Razot"), b.field(0).asBytes(), id);
            m_k.razotaji.push_back({id, vards, attels});
        }
    }

    // The picture's shop path, or the empty text when it was not sent.
    QString attelaCels(const QString& prefikss, const QByteArray& baiti, qint64 id) {
        if (!m_i.atteli || !m_s.attels) return {};
        const QString ext = m_s.attels(prefikss, baiti, QString::number(id));
        if (ext.size() < 2) return {};
        // Example: folder "/www/image/data/", prefix "Razot", key 12 and extension ".jpg" give
        // "data/Razot_12.jpg".
        return AttelaCels(m_i.ftpMape) + prefikss + QLatin1Char('_') + QString::number(id) + ext;
    }

    // Queues the keyword of a product or category. When the shop already has rows for this query
    // text, their ids go along and the writer updates those rows instead of adding one; a query
    // may have several rows.
    void atslegvards(const QString& query, const QString& k) {
        auto it = m_st.atslegvardi.find(query);
        m_k.atslegvardi.push_back({query, k, it != m_st.atslegvardi.end(), it != m_st.atslegvardi.end() ? it->second : std::vector<qint64>{}});
    }

    // The number of ancestors; a parent chain that comes back to a group it passed stops there.
    int vecaki(qint64 grupa) {
        std::set<qint64> redzetas{grupa};
        int n = 0;
        for (qint64 g = grupa;;) {
            auto it = m_grupas.find(g);
            if (it == m_grupas.end() || it->second.vecaks == 0) return n;
            g = it->second.vecaks;
            if (!redzetas.insert(g).second) {
                if (m_s.zina)
                    m_s.zina(QStringLiteral("Preču grupas %1 vecāku ķēde atgriežas grupā %2: dziļums %3").arg(grupa).arg(g).arg(n + 1));
                // The step that closes the loop is counted too: with 7 under 5 and 5 under 7, the
                // result for 7 is 2, the depth the message reports.
                return n + 1;
            }
            ++n;
        }
    }

    // Builds the rows of the sendable groups: category, path, store, a description per language
    // and the keyword. The groups themselves are filtered by their own flag in the query, and on a
    // partial run only changed ones and those missing in the shop are kept.
    void kategorijas() {
        const bool v3 = m_i.versija >= 3;
        QString sql = QStringLiteral(
            "SELECT ISN, GNOS, GNOS2, GNOS3, GNOS4, GNOS_RUS, ISPARENT, GRUPKOD, WWW_SEO, "
            "WWW_META_TITLE, WWW_META_DESCRIPTION, WWW_META_KEYWORD, WEB_IZSKATS, "
            "CASE WHEN BILDE IS NULL THEN 0 ELSE 1 END, CASE WHEN BILDESMALL IS NULL THEN 0 ELSE 1 END");
        // whether the group changed since the last run: 2.0 also looks at the time of day on the last
        // run's own day; a group changed on a later day, or without a time, is changed whatever the hour
        if (!m_i.visas)
            sql +=
                v3 ? QStringLiteral(", CASE WHEN EDITDAT >= :D THEN 1 ELSE 0 END")
                   : QStringLiteral(", CASE WHEN EDITDAT >= :D AND (EDITDAT >= :D1 OR EDITLAIKS IS NULL OR "
                                    "EDITLAIKS > :L) THEN 1 ELSE 0 END");
        sql += QStringLiteral(" FROM N_PRGRUP WHERE COALESCE(WEB_NESUTIT, 'F') = 'F'");
        sql += v3 ? QStringLiteral(" ORDER BY KODS, ISN") : QStringLiteral(" ORDER BY ISN");
        db::Query q(m_c, sql, &m_t);
        if (!m_i.visas) {
            q.setParam(u"D", QDateTime(kopsDatuma(), QTime(0, 0)));
            if (!v3) {
                q.setParam(u"D1", QDateTime(kopsDatuma().addDays(1), QTime(0, 0)));
                q.setParam(u"L", m_i.pedejaReize.time().toString(QStringLiteral("HH:mm:ss")));
            }
        }
        q.open();
        q.fetchAll();
        statuss(QStringLiteral("Sūtu preču grupas"));
        m_izskats = false;
        if (v3) {
            db::Query z(m_c, QStringLiteral("SELECT FIRST 1 ISN FROM N_PRGRUP WHERE WEB_IZSKATS > 0"), &m_t);
            z.open();
            // Decided once for the whole table, because all category rows of one insert must have
            // the same number of columns; one group with a positive WEB_IZSKATS adds the column to
            // every row.
            m_izskats = !z.eof() && z.field(0).asInt() >= 1;
        }
        int augsejas = 0;
        const QString sodien = DatumsTeksts2(m_i.sodien);
        for (q.first(); !q.eof(); q.next()) {
            const qint64 isn = q.field(0).asInt64();
            const QString grupa = q.field(1).asString();
            // only the changed ones, and those the shop never took
            if (!m_i.visas && q.field(15).asInt() != 1 && m_st.kategorijas.count(isn)) continue;
            // The writer deletes the old rows of the groups listed here before inserting, so a
            // group must be listed whenever a row is built for it on a partial run.
            if (!m_i.visas) m_k.mainitasGrupas.push_back(isn);
            QString attels, mazs;
            if (q.field(13).asInt() == 1) attels = grupasAttels(QStringLiteral("BILDE"), QStringLiteral("GRBILDE"), isn);
            if (!v3 && q.field(14).asInt() == 1)
                mazs = grupasAttels(QStringLiteral("BILDESMALL"), QStringLiteral("GRBILDESMALL"), isn);
            const qint64 vecaks = q.field(6).asInt64();
            auto vg = m_grupas.find(vecaks);
            // A parent missing from the table is treated as sendable. If the parent is withheld,
            // the group is shown at the top level: parent 0 and top 1.
            const bool vecaksSutams = vg == m_grupas.end() || vg->second.neT;
            qint64 parent = 0;
            int top = 1;
            if (vecaksSutams && vecaks > 0) {
                parent = vecaks;
                top = 0;
            } else
                ++augsejas;
            bool ok = false;
            int kartiba = q.field(7).asString().trimmed().toInt(&ok);
            // A group code that is not a whole number, such as "12A" or an empty one, takes the
            // count of top-level groups met so far as its sort order.
            if (!ok) kartiba = augsejas;
            std::vector<db::Value> r{isn, attels, parent, top, 1, kartiba};
            // A 3.0 row has 9 values, or 10 with izskats, and the writer tells the two apart by
            // this length. A 2.0 row has 7, the last being the small picture.
            if (v3) {
                r.insert(r.end(), {1, sodien, sodien});
                if (m_izskats) r.push_back(q.field(12).asInt());
            } else
                r.push_back(mazs);
            m_k.kategorijas.push_back(std::move(r));
            m_k.cels.push_back({isn, isn, 0});
            m_k.cels.push_back({isn, vecaks, vecaki(isn)});
            m_k.kategorijuVeikals.push_back({isn, 0});
            for (int valoda : m_st.valodas) {
                const int kopa = m_kodi.kopa(valoda);
                // kopa runs from 0 to 4, and fields 2 to 5 hold GNOS2, GNOS3, GNOS4 and GNOS_RUS,
                // so 1 + kopa is the column of the language. The leading code is cut only from the
                // main name, only for 3.0 and only when the setting asks for it.
                const QString vards = OcKategorijasNosaukums(kopa == 0 ? grupa : q.field(1 + kopa).asString(), grupa,
                                                             kopa == 0 && v3 && m_i.prGrupaTrimKods);
                std::vector<db::Value> d{isn, valoda, vards, q.field(9).asString(), q.field(10).asString(), q.field(11).asString()};
                if (v3) d.emplace_back(QStringLiteral(" "));
                m_k.kategorijuApraksti.push_back(std::move(d));
            }
            atslegvards(QStringLiteral("category_id=") + QString::number(isn),
                        OcAtslegasTeksts(m_i.versija, q.field(8).asString(), grupa, q.field(2).asString(), QString()));
        }
    }

    // Loads one group picture and passes it on. The settings are tested before the query so that
    // no bytes are read when pictures are not sent. The row is not checked for because the key
    // comes from the same snapshot.
    QString grupasAttels(const QString& kolonna, const QString& prefikss, qint64 isn) {
        if (!m_i.atteli || !m_s.attels) return {};
        db::Query b(m_c, QStringLiteral("SELECT ") + kolonna + QStringLiteral(" FROM N_PRGRUP WHERE ISN = :I"), &m_t);
        b.setParam(u"I", isn);
        b.open();
        return attelaCels(prefikss, b.field(0).asBytes(), isn);
    }

    // Reads the bytes of picture n, counted from 1, where 1 is the column BILDE without a number.
    // Callers pass a key that preces() read within the same snapshot.
    QByteArray bilde(qint64 isn, int n) {
        const QString k = n == 1 ? QStringLiteral("BILDE") : QStringLiteral("BILDE%1").arg(n);
        db::Query b(m_c, QStringLiteral("SELECT ") + k + QStringLiteral(" FROM N_KLPREC WHERE ISN = :I"), &m_t);
        b.setParam(u"I", isn);
        b.open();
        return b.field(0).asBytes();
    }

    // Builds the product rows and what hangs on them: pictures, store and category links, keywords
    // and descriptions. It first settles which items stand as products and with what stock, then
    // filters them, so a product left out by a filter leaves no row in any of these lists.
    void produkti() {
        const bool v3 = m_i.versija >= 3;
        // the goods list: items, or grouped the codes, each with its product item
        struct Rinda {
            qint64 prece;
            double atlikums;
        };
        std::vector<Rinda> saraksts;
        // Grouped, one changed item is enough to send its whole code again. Example: code X has
        // items 5 (withheld), 8 and 11, and 11 changed. The product is then 8, with the stock of
        // 5, 8 and 11 together. Items whose code is null are left out in this mode.
        if (m_i.grupetPec7) {
            std::map<QString, qint64> kodi;
            for (const auto& [isn, p] : m_preces) {
                if (!sutama(p) || p.art7Null || (!m_i.visas && !p.mainita)) continue;
                kodi.emplace(p.art[6], 0);
            }
            for (auto& [kods, prece] : kodi) {
                for (qint64 x : m_pecArt7[kods])
                    if (m_sutamas.count(x)) {
                        prece = x;
                        break;
                    }
                saraksts.push_back({prece, art7Atlikums(kods)});
            }
        } else {
            for (const auto& [isn, p] : m_preces)
                if (sutama(p) && (m_i.visas || p.mainita)) saraksts.push_back({isn, atlikums(isn)});
        }
        int cenkods = 1;
        if (v3) {
            db::Query q(m_c, QStringLiteral("SELECT CENKODS FROM N_DEPART WHERE ISN = :N"), &m_t);
            q.setParam(u"N", m_i.cenuNodala);
            q.open();
            // A missing department or a number below 2 gives price 1, and one above 15 stops the
            // run, so the index into cena stays within 1 to 15.
            cenkods = q.eof() ? 1 : q.field(0).asInt();
            if (cenkods < 2) cenkods = 1;
            if (cenkods > 15)
                throw core::Error(QStringLiteral("Nodaļas cenas numuram jābūt no 1 līdz 15: ") + QString::number(cenkods));
        }
        // For a company whose registration number is in the configured list, price 11 replaces the
        // department's price when it is higher. Only 3.0 rows use this; 2.0 takes price 1.
        const bool vecasCenas = !m_i.firmasRegNr.trimmed().isEmpty() && m_i.vecasCenasRegNr.contains(m_i.firmasRegNr.trimmed());
        if (v3) {
            // The names stand in the order in which the values are put into each product row
            // below. The optional columns follow in the same order there, under the same
            // conditions, so each new column needs its value at the same place.
            m_k.produktaKolonnas = {"product_id", "sku", "upc", "ean", "jan", "isbn", "mpn", "location", "image", "status",
                                    "manufacturer_id", "price", "model", "quantity", "stock_status_id", "date_added",
                                    "minimum", "weight_class_id", "weight", "date_modified", "tax_class_id", "length",
                                    "width", "height"};
            if (m_st.quantityDecimal) m_k.produktaKolonnas << QStringLiteral("quantity_decimal");
            if (m_st.brutoNetto) m_k.produktaKolonnas << QStringLiteral("brutosvars") << QStringLiteral("netto");
        } else
            m_k.produktaKolonnas = {"product_id", "image", "status", "manufacturer_id", "price", "model", "quantity",
                                    "stock_status_id", "date_added"};
        const int n = int(saraksts.size());
        const QString sodien = DatumsTeksts2(m_i.sodien);
        std::map<QString, bool> grupuSaraksti;
        std::set<std::pair<qint64, qint64>> saites;
        m_g.rows(0, n);
        for (int r = 0; r < n; ++r) {
            if (r % 10 == 0 || r == n - 1) statuss(QStringLiteral("Sūtu zovade %1/%2").arg(r).arg(n));
            const Prece& p = m_preces.at(saraksts[size_t(r)].prece);
            const double atl = saraksts[size_t(r)].atlikums;
            m_g.rows(r + 1, n);
            if (v3) {
                auto it = grupuSaraksti.find(p.grupasVel);
                // The answer is kept for each distinct list of web groups, so goods sharing a list
                // cost one query in total. An item without its own web groups has an empty list,
                // which passes.
                if (it == grupuSaraksti.end()) it = grupuSaraksti.emplace(p.grupasVel, IrSutamaGrupa(m_c, p.grupasVel)).first;
                if (!it->second) continue;
            }
            // Unless all goods are wanted, a product needs stock above zero or the item's own ari0
            // flag. In grouped mode the stock is that of the whole code, but the flag is that of
            // the product item.
            if (!(m_i.visasPreces || p.ari0 || atl > 0)) continue;
            const qint64 id = p.isn;
            // Listed only after the filters, because the writer deletes the shop rows of these
            // products before inserting. A product skipped above keeps the rows it has.
            if (!m_i.visas) m_k.mainitiProdukti.push_back(id);
            // pictures
            QString galvena;
            // 3.0 wants a picture that has bytes, while 2.0 also takes one that is present but
            // empty and leaves it to the callback to refuse it by a short answer.
            const auto ir = [&](int b) { return v3 ? p.bildes[b] == 2 : p.bildes[b] >= 1; };
            if (ir(0) && m_i.atteli && m_s.attels) {
                const QString ext = m_s.attels(QStringLiteral("BILDE"), bilde(id, 1), QString::number(id));
                if (ext.size() >= 2) galvena = AttelaCels(m_i.ftpMape) + QStringLiteral("BILDE_") + QString::number(id) + ext;
            }
            if (m_i.atteli) {
                if (m_s.dzestKesu) m_s.dzestKesu(id);
                // The further pictures are numbered 2 to 10, and the number serves both in the
                // file name and as the sort order: picture 3 of item 17 becomes "BILDE_3_17" plus
                // its extension.
                for (int k = 2; k <= 10; ++k) {
                    if (!ir(k - 1) || !m_s.attels) continue;
                    const QString ext = m_s.attels(QStringLiteral("BILDE_%1").arg(k), bilde(id, k), QString::number(id));
                    if (ext.size() > 1)
                        m_k.atteli.push_back({id, AttelaCels(m_i.ftpMape) + QStringLiteral("BILDE_%1_%2").arg(k).arg(id) + ext, k});
                }
            }
            const QString modelis = m_i.grupetPec7 ? p.art[6] : p.art[0];
            // When all goods are sent, one without stock is given quantity 1; otherwise the real
            // figure goes out. Stock 0 gives 1, stock 2.5 stays 2.5.
            const double daudzums = m_i.visasPreces && atl <= 0 ? 1 : atl;
            // Only an item marked new carries its own date; the rest get the same old date, which
            // puts them behind the new ones when sorted by date added.
            const QString pievienots = p.jauna ? DatumsTeksts2(p.jaunaLidz) : QStringLiteral("1900-01-01");
            if (v3) {
                double cena = p.cena[cenkods];
                if (vecasCenas && p.cena[11] > cena) cena = p.cena[11];
                // Stays null when the item has no unit, since svaraKlases() gives classes only to
                // units that are not empty.
                db::Value klase;
                auto vk = m_vienibas.find(p.mervieniba);
                if (vk != m_vienibas.end()) klase = vk->second;
                std::vector<db::Value> row{id,       p.art[1], "-",       p.art[2], "-",       "-",        "-",
                                           "-",      galvena,  1,         p.razotajs, cena,    modelis,    daudzums,
                                           6,        pievienots, p.minimums, klase,  p.litraza, sodien,   0,
                                           p.garums, p.platums, p.augstums};
                // 1 only for an item flagged svari that does not count as a gabala item; both
                // optional parts depend on columns LasitOcStavokli found in the shop's product
                // table.
                if (m_st.quantityDecimal) row.emplace_back(p.svari && !p.gabala ? 1 : 0);
                if (m_st.brutoNetto) row.insert(row.end(), {p.bruto, p.neto});
                m_k.produkti.push_back(std::move(row));
            } else
                m_k.produkti.push_back({id, galvena, 1, p.razotajs, p.cena[1], modelis, daudzums, 6, pievienots});
            m_k.produktuVeikals.push_back({id, 0});
            const auto saite = [&](qint64 g) {
                // The item's main group is often repeated among its web groups; the set keeps each
                // product and group pair to one row.
                if (saites.insert({id, g}).second) m_k.produktuKategorijas.push_back({id, g});
            };
            saite(p.grupa);
            QString t = p.grupasVel;
            // Walks a list written as "|12|15|": the leading bar goes, 12 is read, then 15, and
            // the empty rest ends the loop. A number counts only if a bar closes it, as in
            // IrSutamaGrupa. Text that is not a number stops the run with the product's key in the
            // message.
            while (!t.isEmpty()) {
                if (t.startsWith(QLatin1Char('|'))) t.remove(0, 1);
                const qsizetype k = t.indexOf(QLatin1Char('|'));
                if (k < 0) break;
                bool ok = false;
                const qint64 g = t.left(k).trimmed().toLongLong(&ok);
                if (!ok) throw core::Error(QStringLiteral("Preces %1 e-veikala grupās nav grupas numura: ").arg(id) + t.left(k));
                saite(g);
                t = t.mid(k + 1);
            }
            atslegvards(QStringLiteral("product_id=") + QString::number(id),
                        OcAtslegasTeksts(m_i.versija, p.seo, p.prece, p.gnos[1], p.art[0]));
            QString tags;
            for (const QString& a : p.art)
                if (!a.isEmpty()) tags += a + QLatin1Char('|');
            if (!p.artN.isEmpty()) tags += p.artN + QLatin1Char('|');
            for (int valoda : m_st.valodas) {
                const int kopa = m_kodi.kopa(valoda);
                QString vards, apraksts;
                if (kopa == 0) {
                    // The alternative name INOS is used only for the main language set, only for
                    // 3.0 with the setting on, and only if it is not empty.
                    vards = v3 && m_i.prInos && !p.inos.isEmpty() ? p.inos : p.prece;
                    apraksts = utf8(p.apraksts[0]);
                } else if (kopa == 4) {
                    vards = p.gnos[4];
                    // The Russian description is the one text that is passed on as it is; the
                    // other sets go through utf8().
                    apraksts = p.apraksts[4];
                } else {
                    vards = p.gnos[kopa];
                    apraksts = utf8(p.apraksts[kopa]);
                }
                // A language without its own name or description falls back to the main ones. The
                // name is cut at its first '|' only after that, so the fallback is cut as well,
                // and the result serves as both name and meta title.
                if (vards.isEmpty()) vards = p.prece;
                if (apraksts.isEmpty()) apraksts = utf8(p.apraksts[0]);
                vards = lidzPirmajai(vards);
                m_k.produktuApraksti.push_back({id, valoda, vards, apraksts, vards, tags, p.metaD, p.metaK});
            }
        }
    }

    // With the setting on, the text is turned into its code page 1257 bytes and these are read as
    // UTF-8. That restores a text whose UTF-8 bytes were stored as if each were one 1257
    // character. With the setting off the text stays as it is.
    QString utf8(const QString& t) const { return m_i.utf8 ? QString::fromUtf8(core::toCp1257(t)) : t; }

    // Turns attribute rows marked as options into option values. The value's id is the goods
    // item's own key, while the product it hangs on comes from produktaAtslega(), so several items
    // of one code become choices of one product.
    void opcijas() {
        db::Query q(m_c,
                    QStringLiteral("SELECT A.GRUPAS_ID, A.GNOS, A.VERTIBA, A.VERTIBA2, A.VERTIBA3, A.VERTIBA4, A.VERTIBA5, "
                                   "A.OBLIGATS, P.ISN FROM O_ATRIBUTI A JOIN N_KLPREC P ON P.ISN = A.ISPRECE LEFT JOIN "
                                   "N_PRGRUP G ON G.ISN = P.ISPRGRUPA WHERE A.ATRIBUTS_OPCIJA = 1 AND ") +
                        sutamas(false) + QStringLiteral(" ORDER BY A.ISN"),
                    &m_t);
        for (q.open(); !q.eof(); q.next()) {
            const Prece& p = m_preces.at(q.field(8).asInt64());
            OcOpcija o;
            bool ok = false;
            o.opcija = q.field(0).asString().trimmed().toInt(&ok);
            // An option group that is not a whole number is put under option 1 instead of stopping
            // the run, unlike the attribute codes in atributuLapas().
            if (!ok) o.opcija = 1;
            o.nosaukums = q.field(1).asString();
            o.vertiba = p.isn;
            o.produkts = produktaAtslega(p, false);
            o.obligats = irJa(q.field(7).asString());
            for (int valoda : m_st.valodas) {
                // Here the language id itself picks the column: id 1 reads VERTIBA (field 2) and
                // id 5 reads VERTIBA5 (field 6), without the codes in m_kodi. Other ids and empty
                // texts take VERTIBA, and a language is dropped when that is empty too.
                QString v = valoda >= 1 && valoda <= 5 ? q.field(1 + valoda).asString() : QString();
                if (v.isEmpty()) v = q.field(2).asString();
                if (!v.isEmpty()) o.vertibas.emplace_back(valoda, v);
            }
            const double atl = atlikums(p.isn);
            // Without this mark the writer still creates the option and its value but touches no
            // quantity row. The stock used is that of the single item, not of its code.
            o.irDaudzums = m_i.visasPreces || atl > 0 || p.ari0;
            o.daudzums = m_i.visasPreces && atl <= 0 ? 1 : atl;
            m_k.opcijas.push_back(std::move(o));
        }
    }

    // Lists the goods edited since the day of the last run that are flagged 'T' themselves or
    // through their group. It runs on partial runs only; a full run has emptied the product table
    // already.
    void izslegti() {
        db::Query q(m_c,
                    QStringLiteral("SELECT P.ISN FROM N_KLPREC P LEFT JOIN N_PRGRUP G ON G.ISN = P.ISPRGRUPA WHERE "
                                   "P.EDITDAT >= :D AND (P.WEB_NESUTIT = 'T' OR G.WEB_NESUTIT = 'T') ORDER BY P.ISN"),
                    &m_t);
        q.setParam(u"D", QDateTime(kopsDatuma(), QTime(0, 0)));
        for (q.open(); !q.eof(); q.next())
            m_k.izslegti.push_back(q.field(0).asInt64());
    }

    db::Connection& m_c;
    const OcKatalogaIestatijumi& m_i;
    const OcVeikalaStavoklis& m_st;
    const OcKatalogaSaites& m_s;
    ui::IProgress& m_g;
    db::Transaction m_t;
    OcKatalogs m_k;
    ValoduKodi m_kodi;
    std::map<qint64, Grupa> m_grupas;
    std::map<qint64, Prece> m_preces;
    std::set<qint64> m_sutamas;
    // Holds the goods keys by ARTIKULS7, with withheld items among them, so a reader looking for a
    // sendable one must test each key.
    std::map<QString, std::vector<qint64>> m_pecArt7; // in key order
    std::map<qint64, double> m_atlikumi;
    std::map<QString, int> m_vienibas;
    bool m_izskats = false;

};

} // namespace ockat

// Turns an upload folder into the path the shop stores, which is relative to its image folder.
// "/image/" is 7 characters long, so "/www/image/data/" gives "data/". A folder without that part
// is returned whole.
QString AttelaCels(const QString& mape) {
    const qsizetype k = mape.indexOf(QLatin1String("/image/"));
    return k < 0 ? mape : mape.mid(k + 7);
}

QString OcKategorijasNosaukums(const QString& vards, const QString& grupa, bool nogrieztKodu) {
    QString v = vards;
    // a leading code of one to eight characters and its space
    const qsizetype atstarpe = v.indexOf(QLatin1Char(' '));
    // The code is recognized by the place of the first space alone. "AB12 Durvis" has it at index
    // 4 and gives "Durvis"; a space at index 0 or beyond 8 leaves the name whole.
    if (nogrieztKodu && atstarpe >= 1 && atstarpe <= 8) v = v.mid(atstarpe + 1);
    // An empty translation takes the group's main name. That comes after the cut, so a code at the
    // start of the fallback name stays.
    if (v.isEmpty()) v = grupa;
    return ockat::peecPedejas(v);
}

// Tells whether at least one group of a bar-separated list may go to the shop. An empty list gives
// true, since then the item has no web groups of its own to judge by.
bool IrSutamaGrupa(db::Connection& c, const QString& saraksts) {
    if (saraksts.isEmpty()) return true;
    // The bars around the key keep 12 from matching inside "|112|". For the same reason the list
    // must open and close with a bar for its first and last groups to be found.
    db::Query q(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_PRGRUP WHERE POSITION('|' || ISN || '|' IN CAST(:L AS "
                                  "BLOB SUB_TYPE TEXT)) > 0 AND COALESCE(WEB_NESUTIT, 'F') = 'F' ORDER BY ISN"));
    q.setParam(u"L", saraksts);
    q.open();
    return !q.eof() && q.field(0).asInt64() != 0;
}

// Makes the keyword of a product or category. A given SEO text wins and the names are then
// ignored; otherwise it is built from the name, the second name and the article code.
QString OcAtslegasTeksts(int versija, const QString& seo, const QString& nosaukums, const QString& nosaukums2,
                      const QString& artikuls) {
    QString k;
    if (seo.isEmpty()) {
        k = ockat::tT(nosaukums);
        if (!nosaukums2.isEmpty()) k += QLatin1Char('-') + ockat::tT(nosaukums2);
        // The cut comes after the two names are joined, so a bar in the first name drops the
        // second one as well: "Soma|XL" with "Bag" gives "Soma". The article code is added later
        // and survives: "A/12" then gives "Soma-A-12", if transliteration leaves the letters as
        // they are.
        k = ockat::lidzPirmajai(k);
        if (!artikuls.isEmpty()) k += QLatin1Char('-') + ockat::tA(artikuls);
    } else
        k = ockat::tT(seo);
    k.replace(QLatin1Char('&'), QLatin1Char('-'));
    if (versija >= 3) k.replace(QLatin1Char('+'), QLatin1Char('-'));
    return k;
}

namespace ockat {

// The goods' web attributes in pages: each page's attribute rows (one per product, attribute and
// language) and the filters its rows give.
std::vector<OcAtributuLapa> Buvetajs::atributuLapas() {
    const bool grupet = m_i.grupetPec7;
    struct Vertibas {
        qint64 prece;
        QString v[5];
    };
    // grouped: every goods item of a code with a row of the attribute, in the order they are read
    std::map<std::pair<QString, QString>, std::vector<Vertibas>> pecKoda;
    // Reads the items with a code whether sendable or not. The attribute code is kept untrimmed in
    // the key, and the lookup below uses the same untrimmed text.
    if (grupet) {
        db::Query q(m_c, QStringLiteral("SELECT P.ARTIKULS7, A.GRUPAS_ID, A.ISPRECE, A.VERTIBA, A.VERTIBA2, A.VERTIBA3, "
                                        "A.VERTIBA4, A.VERTIBA5 FROM O_ATRIBUTI A JOIN N_KLPREC P ON P.ISN = A.ISPRECE "
                                        "WHERE A.ATRIBUTS_OPCIJA = 0 AND P.ARTIKULS7 IS NOT NULL ORDER BY A.ISN"),
                    &m_t);
        for (q.open(); !q.eof(); q.next()) {
            Vertibas v{q.field(2).asInt64(), {}};
            for (int k = 0; k < 5; ++k)
                v.v[k] = q.field(3 + k).asString();
            pecKoda[{q.field(0).asString(), q.field(1).asString()}].push_back(std::move(v));
        }
    }
    // Gives one text for each shop language, in the order of m_st.valodas, with VERTIBA standing
    // in for an empty or unknown language. The result is as long as the language list, which both
    // the loop below and the writer rely on when they index it.
    const auto nosaukumi = [&](const QString (&v)[5]) {
        std::vector<QString> r;
        for (int valoda : m_st.valodas) {
            QString t = valoda >= 1 && valoda <= 5 ? v[valoda - 1] : QString();
            if (t.isEmpty()) t = v[0];
            r.push_back(t);
        }
        return r;
    };
    std::vector<OcAtributuLapa> lapas;
    const int lapa = std::max(1, m_i.lapa);
    // With pages of 500, page 3 skips 1000 rows. The fixed order by A.ISN and the snapshot keep
    // the pages from overlapping or leaving gaps. The loop ends on an empty page or after one that
    // is not full.
    for (int nr = 1;; ++nr) {
        db::Query q(m_c,
                    QStringLiteral("SELECT FIRST %1 SKIP %2 A.GRUPAS_ID, A.VERTIBA, A.VERTIBA2, A.VERTIBA3, A.VERTIBA4, "
                                   "A.VERTIBA5, P.ISN FROM O_ATRIBUTI A JOIN N_KLPREC P ON P.ISN = A.ISPRECE LEFT JOIN "
                                   "N_PRGRUP G ON G.ISN = P.ISPRGRUPA WHERE A.ATRIBUTS_OPCIJA = 0 AND ")
                            .arg(lapa)
                            .arg(qint64(nr - 1) * lapa) +
                        sutamas(true) + QStringLiteral(" ORDER BY A.ISN"),
                    &m_t);
        q.open();
        const int n = q.fetchAll();
        if (n == 0) break;
        OcAtributuLapa l;
        // Counts the rows read for the page, including those skipped below for an empty code or
        // missing stock.
        l.rindas = n;
        // Remembers where each product, attribute and language stands on the page, so a later row
        // replaces the text of an earlier one. Repeats across pages are settled by the writer's ON
        // DUPLICATE KEY UPDATE.
        std::map<std::tuple<qint64, int, int>, size_t> atrIndekss;
        std::set<std::tuple<int, QString, qint64, qint64>> filtri;
        int r = 0;
        for (q.first(); !q.eof(); q.next(), ++r) {
            if (r % 10 == 0) statuss(QStringLiteral("Sūtu preču filtrus un atribūtus Paka %1 Ieraksts %2/%3").arg(nr).arg(r).arg(n));
            const QString kods = q.field(0).asString();
            const Prece& p = m_preces.at(q.field(6).asInt64());
            if (kods.trimmed().isEmpty()) continue;
            if (!(m_i.visasPreces || p.ari0 || atlikums(p.isn) > 0)) continue;
            bool ok = false;
            const int atr = kods.trimmed().toInt(&ok);
            if (!ok) throw core::Error(QStringLiteral("Preces %1 atribūta kods nav skaitlis: ").arg(p.isn) + kods);
            const qint64 produkts = produktaAtslega(p, true);
            QString v[5];
            std::vector<const Vertibas*> varianti;
            if (grupet && !p.art7Null) {
                for (const Vertibas& x : pecKoda[{p.art[6], kods}]) {
                    // These pointers lead into pecKoda. A lookup may add a new key to the map, but
                    // that does not move the vectors already in it, and no vector grows after the
                    // first loop, so the pointers stay valid.
                    varianti.push_back(&x);
                    for (int k = 0; k < 5; ++k) {
                        if (x.v[k].isEmpty()) continue;
                        // Each value is added once and in the order read: "red", "blue" and "red"
                        // from three items give "red,blue".
                        if (!v[k].split(QLatin1Char(','), Qt::SkipEmptyParts).contains(x.v[k]))
                            v[k] += (v[k].isEmpty() ? QString() : QStringLiteral(",")) + x.v[k];
                    }
                }
            } else
                for (int k = 0; k < 5; ++k)
                    v[k] = q.field(1 + k).asString();
            const std::vector<QString> teksti = nosaukumi(v);
            for (size_t li = 0; li < m_st.valodas.size(); ++li) {
                if (teksti[li].isEmpty()) continue;
                const auto key = std::make_tuple(produkts, atr, m_st.valodas[li]);
                auto it = atrIndekss.find(key);
                std::vector<db::Value> row{produkts, atr, m_st.valodas[li], teksti[li]};
                if (it == atrIndekss.end()) {
                    atrIndekss.emplace(key, l.atributi.size());
                    l.atributi.push_back(std::move(row));
                } else
                    l.atributi[it->second] = std::move(row);
            }
            // Adds one filter for an item's value. The attribute shows the joined values, but
            // filters are made from each item's own value, so a product with "red,blue" gets two
            // filters. The item is part of the key because its groups go into the filter's
            // categories.
            const auto filtrs = [&](const Prece& x, const QString (&vv)[5]) {
                if (vv[0].isEmpty() && nosaukumi(vv).empty()) return;
                if (!filtri.insert({atr, vv[0], produkts, x.isn}).second) return;
                OcFiltrs f;
                f.grupa = atr;
                f.nosaukumi = nosaukumi(vv);
                f.produkts = produkts;
                // The item's own group has to come first, because the writer tells it from the web
                // groups by its place at index 0.
                f.kategorijas.push_back(x.grupa);
                QString t = x.grupasVel;
                for (const QString& g : t.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
                    bool gok = false;
                    const qint64 gi = g.trimmed().toLongLong(&gok);
                    if (!gok) throw core::Error(QStringLiteral("Preces %1 e-veikala grupās nav grupas numura: ").arg(x.isn) + g);
                    f.kategorijas.push_back(gi);
                }
                l.filtri.push_back(std::move(f));
            };
            if (varianti.empty()) {
                QString vv[5];
                for (int k = 0; k < 5; ++k)
                    vv[k] = q.field(1 + k).asString();
                filtrs(p, vv);
            } else
                for (const Vertibas* x : varianti)
                    filtrs(m_preces.at(x->prece), x->v);
            m_g.check();
        }
        lapas.push_back(std::move(l));
        if (n < lapa) break;
    }
    return lapas;
}

// One package after another, each announced as "<text>N; Paka: k no m".
template <class Fn>
void pakas(int n, int paka, const QString& teksts, const std::function<void(const QString&)>& statuss, Fn sutit) {
    // Rounds up: 250 rows in packages of 100 make 3, covering 0 to 100, 100 to 200 and 200 to 250,
    // with the end not included. No rows make no package. paka must be at least 1, which
    // Rakstitajs sees to in its constructor.
    const int m = (n + paka - 1) / paka;
    for (int k = 0; k < m; ++k) {
        if (statuss) statuss(teksts + QStringLiteral("%1; Paka: %2 no %3").arg(n).arg(k + 1).arg(m));
        sutit(k * paka, std::min(n, (k + 1) * paka));
    }
}

// Inserts the rows from no up to but not including lidz. Each row must hold kolonnas values in the
// order of the header. aste is added to the statement, for example an ON DUPLICATE KEY UPDATE
// part.
void ievietot(db::MySqlConnection& m, const QString& galva, int kolonnas, const std::vector<std::vector<db::Value>>& rindas,
              int no, int lidz, const QString& aste = {}) {
    db::MySqlInserter ins(m, galva, kolonnas, std::max(1, lidz - no), aste);
    for (int r = no; r < lidz; ++r)
        ins.add(rindas[size_t(r)]);
    // The inserter gathers rows, so without this last call those not yet sent would be left
    // behind.
    ins.flush();
}

// Writes a built catalog to the shop. It keeps references to the connection, settings, shop state
// and callbacks, which must outlive it, and gathers in m_rez the writes the shop refused but that
// did not stop the run.
class Rakstitajs {
public:
    Rakstitajs(OcSavienojums& s, const OcKatalogaIestatijumi& i, const OcVeikalaStavoklis& st, const OcKatalogaSaites& sa)
        : m_s(s), m_m(s.c()), m_i(i), m_st(st), m_sa(sa), m_paka(std::max(1, i.paka)) {}

    void statuss(const QString& t) {
        if (m_sa.statuss) m_sa.statuss(t);
    }
    void kluda(const QString& tags, const QString& t) {
        if (m_sa.kluda) m_sa.kluda(tags, t);
    }
    QString ins(QStringView tabula, const QString& kolonnas) {
        return QStringLiteral("INSERT INTO ") + m_s.T(tabula) + QStringLiteral(" (") + kolonnas + QLatin1Char(')');
    }
    // Inserts all rows in packages without announcing them. m_ievietotas grows only after a
    // package went in, so when one fails and throws, it tells how many rows the shop took before
    // that. Callers that report refusals set it to 0 first.
    void viss(const QString& galva, int kol, const std::vector<std::vector<db::Value>>& r, const QString& aste = {}) {
        for (size_t no = 0; no < r.size(); no += size_t(m_paka)) {
            const size_t lidz = std::min(r.size(), no + size_t(m_paka));
            ievietot(m_m, galva, kol, r, int(no), int(lidz), aste);
            m_ievietotas += int(lidz - no);
        }
    }
    // Rows of a write the shop refused after `m_ievietotas` of its `dotas` went in: the run goes on
    // and tells them at its end.
    void atteikts(const QString& tabula, int dotas) {
        // Example: 250 rows in packages of 100 with the second one refused leave m_ievietotas at
        // 100, so 150 count as refused; the third package is not tried. At least one is counted
        // for any failed write.
        m_rez.nepienemtas += std::max(1, dotas - m_ievietotas);
        if (!m_rez.tabulas.contains(tabula)) m_rez.tabulas << tabula;
    }
    const OcRakstisanasRezultats& rezultats() const { return m_rez; }
    void dzest(QStringView tabula, QStringView kolonna, const std::vector<qint64>& ids) {
        // The lists of changed groups and products are empty on a full run, so these deletes then
        // do nothing.
        if (ids.empty()) return;
        db::MySqlQuery d(m_m, QStringLiteral("DELETE FROM ") + m_s.T(tabula) + QStringLiteral(" WHERE ") + kolonna.toString() +
                                  QStringLiteral(" = :id"));
        for (qint64 id : ids)
            d.setParam(u"id", id).exec();
    }

    // Old rows are deleted before the new ones with the same keys go in. Errors in the category,
    // category description, filter and filter link writes are reported and the run goes on; an
    // error in another write leaves this method and ends the run part way.
    void rakstit(const OcKatalogs& k) {
        const bool v3 = m_i.versija >= 3;
        const QString tags = v3 ? QStringLiteral("TWWWEksports::SendZovadeOC_3_FD") : QStringLiteral("TWWWEksports::SendZovadeOC_2_FD");
        if (m_i.visas) {
            statuss(QStringLiteral("Dzēšu vecos ierakstus"));
            // Weight classes and keywords are not cleared: only new classes are inserted, and
            // existing keyword rows are updated by their ids. Product pictures are removed further
            // down, and only for the products being sent.
            for (const char* t : {"manufacturer_to_store", "manufacturer", "category", "category_to_store", "category_description",
                                  "category_path", "product", "product_description", "product_to_category", "product_to_store",
                                  "product_attribute", "filter", "filter_description", "category_filter", "product_filter",
                                  "product_option", "product_option_value", "option_value", "option_value_description"})
                m_m.execute(QStringLiteral("DELETE FROM ") + m_s.T(QString::fromLatin1(t)));
        }
        // weight classes
        for (const OcSvaraKlase& w : k.svaraKlases) {
            m_m.execute(ins(u"weight_class", QStringLiteral("weight_class_id, value")) + QStringLiteral(" VALUES (:id, 1)"),
                        {{"id", w.id}});
            for (int valoda : m_st.valodas)
                m_m.execute(ins(u"weight_class_description", QStringLiteral("weight_class_id, language_id, title, unit")) +
                                QStringLiteral(" VALUES (:id, :l, :t, :u)"),
                            {{"id", w.id}, {"l", valoda}, {"t", w.nosaukums}, {"u", w.vieniba}});
        }
        // manufacturers
        statuss(QStringLiteral("Ievietoju ražotājus"));
        for (const auto& r : k.razotaji) {
            m_m.execute(ins(u"manufacturer", QStringLiteral("manufacturer_id, name, image, sort_order")) +
                            QStringLiteral(" VALUES (:id, :n, :i, 0)"),
                        {{"id", r[0]}, {"n", r[1]}, {"i", r[2]}});
            m_m.execute(ins(u"manufacturer_to_store", QStringLiteral("manufacturer_id, store_id")) + QStringLiteral(" VALUES (:id, 0)"),
                        {{"id", r[0]}});
        }
        // categories: a changed group's old rows go first, so its keys are free again
        statuss(QStringLiteral("Sūtu preču grupas"));
        for (const char* t : {"category", "category_path", "category_to_store", "category_description", "category_filter"})
            dzest(QString::fromLatin1(t), u"category_id", k.mainitasGrupas);
        if (!k.kategorijas.empty()) {
            QString kol = QStringLiteral("category_id, image, parent_id, top, status, sort_order");
            kol += v3 ? QStringLiteral(", `column`, date_added, date_modified") : QStringLiteral(", thumbnail_image");
            // A 3.0 row holds 9 values without izskats and 10 with it. The builder gives all rows
            // the same length, so the first one speaks for the rest.
            if (v3 && k.kategorijas.front().size() > 9) kol += QStringLiteral(", izskats");
            try {
                m_ievietotas = 0;
                viss(ins(u"category", kol), int(k.kategorijas.front().size()), k.kategorijas);
            } catch (const db::Error& e) {
                atteikts(QStringLiteral("category"), int(k.kategorijas.size()));
                kluda(tags, TranslateLine(QStringLiteral("TWWWEksports"),
                                          v3 ? QStringLiteral("SendZovadeOC_2_FD_M3") : QStringLiteral("SendZovadeOC_2_FD_M1"),
                                          QStringLiteral("Kļūda ievietojot tabulā category\n")) +
                                e.message());
            }
            viss(ins(u"category_path", QStringLiteral("category_id, path_id, level")), 3, k.cels);
            viss(ins(u"category_to_store", QStringLiteral("category_id, store_id")), 2, k.kategorijuVeikals);
        }
        if (!k.kategorijuApraksti.empty()) {
            QString kol = QStringLiteral("category_id, language_id, name, meta_title, meta_description, meta_keyword");
            if (v3) kol += QStringLiteral(", `description`");
            try {
                // Must be reset before each guarded write, or rows of an earlier one would be
                // subtracted from the refused count.
                m_ievietotas = 0;
                viss(ins(u"category_description", kol), v3 ? 7 : 6, k.kategorijuApraksti);
            } catch (const db::Error& e) {
                atteikts(QStringLiteral("category_description"), int(k.kategorijuApraksti.size()));
                kluda(tags, TranslateLine(QStringLiteral("TWWWEksports"),
                                          v3 ? QStringLiteral("SendZovadeOC_3_FD_M4") : QStringLiteral("SendZovadeOC_2_FD_M2"),
                                          QStringLiteral("Kļūda ievietojot tabulā category_description\n")) +
                                e.message());
            }
        }
        // products: a changed product's old rows go first
        for (const char* t : {"product", "product_description", "product_to_category", "product_to_store", "product_attribute",
                              "product_image"})
            dzest(QString::fromLatin1(t), u"product_id", k.mainitiProdukti);
        if (m_i.visas) {
            std::vector<qint64> visi;
            for (const auto& p : k.produkti)
                visi.push_back(p[0].toInt64());
            dzest(u"product_image", u"product_id", visi);
        }
        statuss(QStringLiteral("Ievietoju preču datus tabulās..."));
        const int P = int(k.produkti.size());
        const QString pGalva = ins(u"product", k.produktaKolonnas.join(QStringLiteral(", ")));
        pakas(P, m_paka, QStringLiteral("Ievietoju Product tabulā: "), m_sa.statuss, [&](int no, int lidz) {
            ievietot(m_m, pGalva, int(k.produktaKolonnas.size()), k.produkti, no, lidz);
            // The same range serves both lists because produkti() adds exactly one store row for
            // each product row, in the same order.
            ievietot(m_m, ins(u"product_to_store", QStringLiteral("product_id, store_id")), 2, k.produktuVeikals, no, lidz);
        });
        pakas(int(k.produktuApraksti.size()), m_paka,
              v3 ? QStringLiteral("Ievietoju ProductDescription tabulā: ") : QStringLiteral("WWW Ievietoju ProductDescription tabulā: "),
              m_sa.statuss, [&](int no, int lidz) {
                  ievietot(m_m, ins(u"product_description", QStringLiteral("product_id, language_id, name, description, "
                                                                            "meta_title, tag, meta_description, meta_keyword")),
                           8, k.produktuApraksti, no, lidz);
              });
        // IGNORE lets a product and category pair that is already in the table pass without an
        // error.
        viss(QStringLiteral("INSERT IGNORE INTO ") + m_s.T(u"product_to_category") + QStringLiteral(" (product_id, category_id)"),
             2, k.produktuKategorijas);
        // pictures and keywords
        statuss(QStringLiteral("Ievietoju attēlus..."));
        pakas(int(k.atteli.size()), m_paka, QStringLiteral("Ievietoju Image tabulā: "), m_sa.statuss, [&](int no, int lidz) {
            ievietot(m_m, ins(u"product_image", QStringLiteral("product_id, image, sort_order")), 3, k.atteli, no, lidz);
        });
        statuss(QStringLiteral("Ievietoju SEO..."));
        std::vector<std::vector<db::Value>> jauni;
        // a keyword the shop has is set again on each of its rows, found by key, in packages as well
        std::vector<std::vector<db::Value>> atjaunot;
        for (const OcAtslegvards& a : k.atslegvardi) {
            // A query with several rows in the shop gives one update row for each of them. In 3.0
            // new rows go in under language 1 and store 0.
            if (a.atjaunot)
                for (qint64 id : a.rindas) {
                    if (v3) atjaunot.push_back({id, a.query, a.keyword, 1, 0});
                    else atjaunot.push_back({id, a.query, a.keyword});
                }
            else if (v3) jauni.push_back({a.query, a.keyword, 1, 0});
            else jauni.push_back({a.query, a.keyword});
        }
        const QString seo = v3 ? QStringLiteral("seo_url") : QStringLiteral("url_alias");
        const QString seoId = v3 ? QStringLiteral("seo_url_id") : QStringLiteral("url_alias_id");
        pakas(int(jauni.size()), m_paka, QStringLiteral("Ievietoju SEO tabulā: "), m_sa.statuss, [&](int no, int lidz) {
            ievietot(m_m, ins(seo, v3 ? QStringLiteral("query, keyword, language_id, store_id") : QStringLiteral("query, keyword")),
                     v3 ? 4 : 2, jauni, no, lidz);
        });
        pakas(int(atjaunot.size()), m_paka, QStringLiteral("Apdeitoju SEO tabulā: "), m_sa.statuss, [&](int no, int lidz) {
            // The row id is given, so an existing row is hit by its primary key and only its
            // keyword changes; its query, language and store stay as they were.
            ievietot(m_m, ins(seo, seoId + (v3 ? QStringLiteral(", query, keyword, language_id, store_id") : QStringLiteral(", query, keyword"))),
                     v3 ? 5 : 3, atjaunot, no, lidz,
                     QStringLiteral(" ON DUPLICATE KEY UPDATE keyword = VALUES(keyword)"));
        });
        statuss(QStringLiteral("Ievietoju Filtrus un atribūtus..."));
        atributi(k.atributuLapas);
        statuss(QStringLiteral("Ievietoju Opcijas..."));
        opcijas(k.opcijas);
        // Comes after the product rows are written, since they go in with status 1. The product
        // stays in the shop but is switched off.
        if (!k.izslegti.empty()) {
            db::MySqlQuery u(m_m, QStringLiteral("UPDATE ") + m_s.T(u"product") + QStringLiteral(" SET status=0 WHERE product_id=:isn"));
            for (qint64 id : k.izslegti)
                u.setParam(u"isn", id).exec();
        }
    }

    // Writes the filters, their links and the attributes page by page. Also called on its own when
    // only filters and attributes are sent, so it deletes nothing and relies on ON DUPLICATE KEY
    // UPDATE for rows that are already there.
    void atributi(const std::vector<OcAtributuLapa>& lapas) {
        const QString tags = QStringLiteral("TWWWEksports::SendFilterAtribOC_2_FD");
        // new filters take ids no filter of the shop holds
        qint64 nakamais = m_m.scalar(QStringLiteral("SELECT MAX(filter_id) FROM ") + m_s.T(u"filter")).toInt64() + 1;
        db::MySqlQuery mekl(m_m, QStringLiteral("SELECT filter_id FROM ") + m_s.T(u"filter_description") +
                                     QStringLiteral(" WHERE filter_group_id = :g AND name = :n ORDER BY filter_id LIMIT 1"));
        db::MySqlQuery fd(m_m, ins(u"filter_description", QStringLiteral("filter_id, language_id, filter_group_id, name")) +
                                   QStringLiteral(" VALUES (:f, :l, :g, :n) ON DUPLICATE KEY UPDATE filter_group_id = "
                                                  "VALUES(filter_group_id), name = VALUES(name)"));
        std::map<std::pair<int, QString>, qint64> zinami;
        // These sets last for the whole run while the row lists are emptied after each page, so a
        // link already queued on page 1 is not sent again on page 2.
        std::set<std::pair<qint64, qint64>> kSaites, pSaites;
        std::set<qint64> filtri;
        std::vector<std::vector<db::Value>> kSaites1, kSaites2, pRindas, fRindas;
        // Runs a write and turns a database error into a message and a refused count, so that the
        // rest can go on. Other kinds of exception still pass through.
        const auto drosi = [&](const char* atslega, const char* teksts, QStringView tabula, int dotas,
                               const std::function<void()>& darbs) {
            try {
                m_ievietotas = 0;
                darbs();
            } catch (const db::Error& e) {
                atteikts(tabula.toString(), dotas);
                kluda(tags, TranslateLine(QStringLiteral("TWWWEksports"), QString::fromLatin1(atslega), QString::fromUtf8(teksts)) +
                                e.message());
            }
        };
        for (const OcAtributuLapa& l : lapas) {
            for (const OcFiltrs& f : l.filtri) {
                // A filter is known by its group and its name in the first shop language. The
                // run's own map is asked first, then the shop; only when both lack it is a new id
                // taken.
                const QString pirmais = f.nosaukumi.empty() ? QString() : f.nosaukumi.front();
                auto it = zinami.find({f.grupa, pirmais});
                qint64 id = 0;
                if (it != zinami.end()) id = it->second;
                else {
                    mekl.setParam(u"g", f.grupa).setParam(u"n", pirmais).open();
                    id = mekl.eof() ? 0 : mekl.value(0).toInt64();
                    if (id == 0) {
                        id = nakamais++;
                        for (size_t li = 0; li < m_st.valodas.size(); ++li) {
                            if (f.nosaukumi[li].isEmpty()) continue;
                            // Guarded one language at a time, so a refused name does not keep the
                            // other languages from being written. The id counts as known
                            // afterwards either way.
                            drosi("SendFilterAtribOC_2_FD_M1",
                                  "Kļūda ievietojot tabulā filter_description (1)\n", u"filter_description",
                                  1, [&] {
                                      fd.setParam(u"f", id)
                                          .setParam(u"l", m_st.valodas[li])
                                          .setParam(u"g", f.grupa)
                                          .setParam(u"n", f.nosaukumi[li])
                                          .exec();
                                  });
                        }
                    }
                    zinami[{f.grupa, pirmais}] = id;
                }
                for (size_t c = 0; c < f.kategorijas.size(); ++c)
                    if (kSaites.insert({f.kategorijas[c], id}).second) (c == 0 ? kSaites1 : kSaites2).push_back({f.kategorijas[c], id});
                if (pSaites.insert({f.produkts, id}).second) pRindas.push_back({f.produkts, id});
                if (filtri.insert(id).second) fRindas.push_back({id, f.grupa, id});
            }
            // the links go in packages: a failing package is told and the export goes on
            const auto drosiViss = [&](const char* atslega, const char* teksts, QStringView tabula,
                                       const QString& kol, int n, const QString& aste,
                                       std::vector<std::vector<db::Value>>& r) {
                drosi(atslega, teksts, tabula, int(r.size()), [&] { viss(ins(tabula, kol), n, r, aste); });
                // Emptied after a failure as well, so refused rows are not tried again with the
                // next page.
                r.clear();
            };
            drosiViss("SendFilterAtribOC_2_FD_M2", "Kļūda ievietojot tabulā category_filter (1)\n", u"category_filter", QStringLiteral("category_id, filter_id"), 2,
                      QStringLiteral(" ON DUPLICATE KEY UPDATE filter_id = VALUES(filter_id)"), kSaites1);
            drosiViss("SendFilterAtribOC_2_FD_M3", "Kļūda ievietojot tabulā category_filter (2)\n", u"category_filter", QStringLiteral("category_id, filter_id"), 2,
                      QStringLiteral(" ON DUPLICATE KEY UPDATE filter_id = VALUES(filter_id)"), kSaites2);
            drosiViss("SendFilterAtribOC_2_FD_M4", "Kļūda ievietojot tabulā product_filter (1)\n", u"product_filter", QStringLiteral("product_id, filter_id"), 2,
                      QStringLiteral(" ON DUPLICATE KEY UPDATE filter_id = VALUES(filter_id)"), pRindas);
            drosiViss("SendFilterAtribOC_2_FD_M5", "Kļūda ievietojot tabulā filter (1)\n", u"filter", QStringLiteral("filter_id, filter_group_id, sort_order"), 3,
                      QStringLiteral(" ON DUPLICATE KEY UPDATE sort_order = VALUES(sort_order)"), fRindas);
            // Not guarded like the links above: an error here ends the run. A row that repeats one
            // from an earlier page updates its text.
            pakas(int(l.atributi.size()), m_paka, QStringLiteral("Ievietoju product_attribute tabulā: "),
                  [&](const QString& t) {
                      statuss(t);
                      if (m_sa.zina) m_sa.zina(t);
                  },
                  [&](int no, int lidz) {
                      ievietot(m_m, ins(u"product_attribute", QStringLiteral("product_id, attribute_id, language_id, text")), 4,
                               l.atributi, no, lidz, QStringLiteral(" ON DUPLICATE KEY UPDATE text = VALUES(text)"));
                  });
        }
    }

    // For each option value and language, looks for each row first and adds it only if missing.
    // Only the option value's description and the quantity are overwritten on later runs. An
    // option without any text writes nothing, because all the work is inside the language loop.
    void opcijas(const std::vector<OcOpcija>& opcijas) {
        db::MySqlQuery odMekl(m_m, QStringLiteral("SELECT option_id FROM ") + m_s.T(u"option_description") +
                                       QStringLiteral(" WHERE option_id = :o AND language_id = :l LIMIT 1"));
        db::MySqlQuery odIel(m_m, ins(u"option_description", QStringLiteral("option_id, language_id, name")) +
                                      QStringLiteral(" VALUES (:o, :l, :n)"));
        db::MySqlQuery ovMekl(m_m, QStringLiteral("SELECT option_value_id FROM ") + m_s.T(u"option_value") +
                                       QStringLiteral(" WHERE option_value_id = :v"));
        db::MySqlQuery ovIel(m_m, ins(u"option_value", QStringLiteral("option_value_id, option_id, sort_order, image")) +
                                      QStringLiteral(" VALUES (:v, :o, :s, :i)"));
        db::MySqlQuery ovdIel(m_m, ins(u"option_value_description", QStringLiteral("option_value_id, language_id, option_id, name")) +
                                       QStringLiteral(" VALUES (:v, :l, :o, :n) ON DUPLICATE KEY UPDATE option_id = "
                                                      "VALUES(option_id), name = VALUES(name)"));
        db::MySqlQuery poMekl(m_m, QStringLiteral("SELECT product_option_id FROM ") + m_s.T(u"product_option") +
                                       QStringLiteral(" WHERE product_id = :p AND option_id = :o ORDER BY product_option_id LIMIT 1"));
        db::MySqlQuery poIel(m_m, ins(u"product_option", QStringLiteral("product_id, option_id, value, required")) +
                                      QStringLiteral(" VALUES (:p, :o, '', :r)"));
        // the shop keys its option quantities by an id of its own: the row of the value is found first
        db::MySqlQuery povMekl(m_m, QStringLiteral("SELECT product_option_value_id FROM ") + m_s.T(u"product_option_value") +
                                        QStringLiteral(" WHERE product_option_id = :po AND option_value_id = :v ORDER BY "
                                                       "product_option_value_id LIMIT 1"));
        db::MySqlQuery povAtj(m_m, QStringLiteral("UPDATE ") + m_s.T(u"product_option_value") +
                                       QStringLiteral(" SET quantity = :q, subtract = :s WHERE product_option_value_id = :id"));
        db::MySqlQuery povIel(m_m, ins(u"product_option_value", QStringLiteral("product_option_id, product_id, option_id, "
                                                                                "option_value_id, subtract, quantity, price, "
                                                                                "price_prefix, points, points_prefix, weight, "
                                                                                "weight_prefix")) +
                                       QStringLiteral(" VALUES (:po, :p, :o, :v, :s, :q, 0, '+', 0, '+', 0, '+')"));
        const QString mape = AttelaCels(m_i.ftpMape);
        int jaunas = 0;
        const int n = int(opcijas.size());
        for (int r = 0; r < n; ++r) {
            if (r % 10 == 0) statuss(QStringLiteral("Sūtu preču opcijas %1/%2").arg(r).arg(n));
            const OcOpcija& o = opcijas[size_t(r)];
            for (const auto& [valoda, vards] : o.vertibas) {
                odMekl.setParam(u"o", o.opcija).setParam(u"l", valoda).open();
                // The option's name is written once for each option and language and is not
                // updated afterwards, so a name set in the shop stays.
                if (odMekl.eof()) odIel.setParam(u"o", o.opcija).setParam(u"l", valoda).setParam(u"n", o.nosaukums).exec();
                ovMekl.setParam(u"v", o.vertiba).open();
                if (ovMekl.eof()) {
                    // The sort order counts the values added in this run, starting at 1. The check
                    // above makes the second language find the row the first one added.
                    ovIel.setParam(u"v", o.vertiba).setParam(u"o", o.opcija).setParam(u"s", ++jaunas)
                        .setParam(u"i", mape + QStringLiteral("BILDE_") + QString::number(o.vertiba) + QStringLiteral(".JPG"))
                        .exec();
                }
                ovdIel.setParam(u"v", o.vertiba).setParam(u"l", valoda).setParam(u"o", o.opcija).setParam(u"n", vards).exec();
                poMekl.setParam(u"p", o.produkts).setParam(u"o", o.opcija).open();
                qint64 po = poMekl.eof() ? 0 : poMekl.value(0).toInt64();
                if (po == 0) {
                    poIel.setParam(u"p", o.produkts).setParam(u"o", o.opcija).setParam(u"r", o.obligats ? 1 : 0).exec();
                    // A new row's key is made by the shop, so it must be fetched right after the
                    // insert, before another statement runs; the quantity row below refers to it.
                    po = poIel.lastInsertId();
                }
                // The option and its texts exist by now, only the quantity is left alone; a
                // quantity row the shop already has keeps its value.
                if (!o.irDaudzums) continue;
                // With lautAr0 on, the shop does not take ordered pieces off the quantity;
                // otherwise it does.
                const int atnemt = m_i.lautAr0 ? 0 : 1;
                povMekl.setParam(u"po", po).setParam(u"v", o.vertiba).open();
                if (!povMekl.eof())
                    povAtj.setParam(u"q", o.daudzums).setParam(u"s", atnemt).setParam(u"id", povMekl.value(0)).exec();
                else
                    povIel.setParam(u"po", po).setParam(u"p", o.produkts).setParam(u"o", o.opcija).setParam(u"v", o.vertiba)
                        .setParam(u"s", atnemt).setParam(u"q", o.daudzums).exec();
            }
        }
    }

private:
    OcSavienojums& m_s;
    db::MySqlConnection& m_m;
    const OcKatalogaIestatijumi& m_i;
    const OcVeikalaStavoklis& m_st;
    const OcKatalogaSaites& m_sa;
    // At least 1, as the package loops divide by it and step by it.
    int m_paka;
    int m_ievietotas = 0; // rows of the current write the shop took
    OcRakstisanasRezultats m_rez;
};

} // namespace ockat

// Reads from the shop what the builder needs to choose rows and ids. On a full run the sets of
// manufacturers, products and categories stay empty, as their tables are cleared anyway, but the
// keywords are read because their rows stay and must be updated.
OcVeikalaStavoklis LasitOcStavokli(OcSavienojums& s, const OcKatalogaIestatijumi& i) {
    OcVeikalaStavoklis st;
    db::MySqlConnection& m = s.c();
    {
        db::MySqlQuery q(m, QStringLiteral("SELECT language_id FROM ") + s.T(u"language"));
        for (q.open(); !q.eof(); q.next())
            st.valodas.push_back(q.value(0).toInt());
    }
    if (!i.visas) {
        db::MySqlQuery q(m, QStringLiteral("SELECT manufacturer_id FROM ") + s.T(u"manufacturer"));
        for (q.open(); !q.eof(); q.next())
            st.razotaji.insert(q.value(0).toInt64());
        db::MySqlQuery p(m, QStringLiteral("SELECT product_id FROM ") + s.T(u"product"));
        for (p.open(); !p.eof(); p.next())
            st.produkti.insert(p.value(0).toInt64());
        db::MySqlQuery k(m, QStringLiteral("SELECT category_id FROM ") + s.T(u"category"));
        for (k.open(); !k.eof(); k.next())
            st.kategorijas.insert(k.value(0).toInt64());
    }
    {
        const bool v3 = i.versija >= 3;
        db::MySqlQuery q(m, QStringLiteral("SELECT query, ") + (v3 ? QStringLiteral("seo_url_id") : QStringLiteral("url_alias_id")) +
                                QStringLiteral(" FROM ") + s.T(v3 ? u"seo_url" : u"url_alias"));
        for (q.open(); !q.eof(); q.next())
            if (q.value(1).toInt64() != 0) st.atslegvardi[q.value(0).toString()].push_back(q.value(1).toInt64());
    }
    if (i.versija >= 3) {
        db::MySqlQuery q(m, QStringLiteral("SELECT unit, weight_class_id FROM ") + s.T(u"weight_class_description") +
                                QStringLiteral(" ORDER BY weight_class_id"));
        for (q.open(); !q.eof(); q.next())
            st.svaraKlases.emplace(q.value(0).toString(), q.value(1).toInt());
        // With 5 as the highest class, the first new one gets 6. The maximum comes from
        // weight_class itself, so a class without a description is counted too.
        st.nakamaSvaraKlase = int(m.scalar(QStringLiteral("SELECT MAX(weight_class_id) FROM ") + s.T(u"weight_class")).toInt64()) + 1;
        // Only the column names of the answer are looked at, to learn which optional columns this
        // shop's product table has; the values of the product do not matter.
        db::MySqlQuery p(m, QStringLiteral("SELECT * FROM ") + s.T(u"product") + QStringLiteral(" WHERE product_id=1"));
        p.open();
        bool bruto = false, neto = false;
        for (int k = 0; k < p.fieldCount(); ++k) {
            const QString f = p.fieldName(k).toUpper();
            if (f == QLatin1String("QUANTITY_DECIMAL")) st.quantityDecimal = true;
            if (f == QLatin1String("BRUTOSVARS")) bruto = true;
            if (f == QLatin1String("NETTO")) neto = true;
        }
        // The two weights are sent as a pair, so a shop with only one of the columns gets neither.
        st.brutoNetto = bruto && neto;
    }
    return st;
}

OcKatalogs BuvetOcKatalogu(db::Connection& c, const OcKatalogaIestatijumi& i, const OcVeikalaStavoklis& st,
                           const OcKatalogaSaites& saites, ui::IProgress& gaita) {
    return ockat::Buvetajs(c, i, st, saites, gaita).buvet();
}

OcRakstisanasRezultats SutitOcKatalogu(db::Connection& c, const Lietotajs& l, OcSavienojums& s,
                                       const OcKatalogaIestatijumi& i, const OcKatalogaSaites& saites,
                                       ui::IProgress& gaita) {
    // Comes first, so a user without the right to change the shop is turned away before anything
    // is read or sent.
    PrasitTiesibas(l, RakstitajaVeids::WWWVeikals, Darbiba::Labot);
    // Lives until the function is left, by return or by an error, so the service mode covers both
    // the reading of the shop and the writing.
    OcServisaRezims rezims(s);
    const OcVeikalaStavoklis st = LasitOcStavokli(s, i);
    // The whole catalog is built before the writer starts. An error in the data, such as a group
    // number that cannot be read, thus ends the run before the writer deletes its first row.
    const OcKatalogs k = BuvetOcKatalogu(c, i, st, saites, gaita);
    if (saites.pirmsRakstisanas) saites.pirmsRakstisanas();
    ockat::Rakstitajs r(s, i, st, saites);
    r.rakstit(k);
    return r.rezultats();
}

// Sends filters and attributes alone. Of the shop state only the languages are read; the other
// sets stay empty, which does not matter here because atributuLapas() does not look at them or at
// the changed mark.
OcRakstisanasRezultats SutitOcFiltrusUnAtributus(db::Connection& c, const Lietotajs& l, OcSavienojums& s,
                                                 const OcKatalogaIestatijumi& i,
                                                 const OcKatalogaSaites& saites, ui::IProgress& gaita) {
    PrasitTiesibas(l, RakstitajaVeids::WWWVeikals, Darbiba::Labot);
    OcVeikalaStavoklis st;
    db::MySqlQuery q(s.c(), QStringLiteral("SELECT language_id FROM ") + s.T(u"language"));
    for (q.open(); !q.eof(); q.next())
        st.valodas.push_back(q.value(0).toInt());
    ockat::Buvetajs b(c, i, st, saites, gaita);
    // Has to come before atributuLapas(), which looks each row's item up in the loaded goods and
    // throws if it is not there.
    b.lasitGrupasUnPreces();
    const std::vector<OcAtributuLapa> lapas = b.atributuLapas();
    ockat::Rakstitajs r(s, i, st, saites);
    r.atributi(lapas);
    return r.rezultats();
}
