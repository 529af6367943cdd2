/*
 * Saves the rows read from the supplier feeds as goods in N_KLPREC and as balance lines in O_PRECE
 * under one receiving waybill per feed. SaglabatSarakstu checks rights, chosen waybills, the list
 * and the waybills' suppliers, takes two work locks and then runs saglabat, which makes its feed
 * writes in one save scope. There a waybill's old lines are flagged 'F' on its first record,
 * rewritten lines turn back to 'T', and those still 'F' at the end are deleted. Only after the
 * commit is the stock rebuilt for the waybills' departments. Pictures are asked for through the
 * callback in the input; IegutBildi does one such download.
 */
#include "exchange/feeds/LatakkoSaglabasana.h"
#include "common/data/DarbaSledzene.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/data/WebImporti.h"
#include "common/rakstitaji/SummasVelak.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/Condition.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Busy.h"
#include <QHash>
#include <QUrl>
#include <array>

namespace {

// The order counts: where a record's supplier stands on more than one waybill, the later feed in
// this list wins. The enum's values also index an array of three waybills, so they must stay
// within 0 to 2.
constexpr Barotne kBarotnes[] = {Barotne::Latakko, Barotne::RiepuZona, Barotne::Egzotika};
// A picture larger than this is not stored: a feed's address must not fill the goods table.
constexpr qsizetype kBildesLimits = 8 * 1024 * 1024;

QString tulkot(const char* atslega, const char* teksts) {
    return TranslateLine(QStringLiteral("LatakkoImports"), QLatin1String(atslega), QString::fromUtf8(teksts));
}

// Fields stay 0 when the waybill is not found, and the check for a supplier below 1 relies on
// that. `skarta` turns true once the waybill's header is updated and its old lines are flagged;
// only such waybills lose lines at the end.
struct Pavadzime {
    int isn = 0;
    int klients = 0;
    int nodala = 0;
    bool skarta = false;
};

const char* atjaunosanasTeksts(Barotne b) {
    switch (b) {
    case Barotne::Latakko:
        return "Atjaunoju saņemšanas pavadzīmes pazīmi Latakko ...";
    case Barotne::RiepuZona:
        return "Atjaunoju saņemšanas pavadzīmes pazīmi Riepu Zona...";
    case Barotne::Egzotika:
        return "Atjaunoju saņemšanas pavadzīmes pazīmi Egzotika...";
    }
    return "";
}

// Groups and extra groups looked up once per save: a list of 100,000 tyres names a few hundred.
class Grupas {
public:
    Grupas(db::Connection& c, const Lietotajs& l) : m_c(c), m_l(l) {}
    // Finds the size group in two steps: the season's group by GNOS2, then the group named by the
    // size under that parent. An unknown season gives parent 0, and its sizes are looked up and
    // added under 0. The -1 default tells a season not yet asked for from one already known to be
    // missing, so each is queried once.
    int precuGrupa(const QString& sezona, const QString& izmers) {
        int vecaks = m_sezonas.value(sezona, -1);
        if (vecaks < 0) {
            // Where several groups carry the same name, the lowest ISN is taken, so repeated saves
            // settle on the same one.
            db::Query q(m_c,
                        QStringLiteral("SELECT FIRST 1 ISN FROM N_PRGRUP WHERE GNOS2 = :S ORDER BY ISN"));
            q.setParam(u"S", sezona).open();
            vecaks = q.eof() ? 0 : q.field(0).asInt();
            m_sezonas.insert(sezona, vecaks);
        }
        // The separator keeps parent and size apart: parent 1 with size "25" gives "1|25" and
        // parent 12 with size "5" gives "12|5", where plain joining would make both "125".
        const QString k = QString::number(vecaks) + QLatin1Char('|') + izmers;
        if (auto it = m_izmeri.constFind(k); it != m_izmeri.constEnd()) return *it;
        db::Query q(m_c, QStringLiteral("SELECT FIRST 1 ISN FROM N_PRGRUP WHERE ISPARENT = :P AND GNOS = :G "
                                        "ORDER BY ISN"));
        q.setParam(u"P", vecaks).setParam(u"G", izmers).open();
        int isn = q.eof() ? 0 : q.field(0).asInt();
        if (isn == 0) {
            // a new size group is a goods group's card, under the goods groups' right
            PrasitTiesibas(m_l, RakstitajaVeids::PrecuGrupas, Darbiba::Jauns);
            db::Query i(
                m_c, QStringLiteral("INSERT INTO N_PRGRUP (GNOS, ISPARENT) VALUES (:G, :P) RETURNING ISN"));
            i.setParam(u"G", izmers).setParam(u"P", vecaks).exec();
            isn = i.field(0).asInt();
        }
        m_izmeri.insert(k, isn);
        return isn;
    }
    // The extra group of `tabula` named `vards`; added when `pievienot` and missing, else 0.
    int papildgrupa(int tabula, const QString& vards, bool pievienot) {
        // The table number is part of the key because one cache serves all the extra group tables,
        // and the same name can stand in two of them.
        const QString k = QString::number(tabula) + QLatin1Char('|') + vards;
        if (auto it = m_papild.constFind(k); it != m_papild.constEnd()) return *it;
        // A table name cannot be a query parameter, so it is built into the text. The callers pass
        // only the constants 1, 2 and 3.
        const QString t = QStringLiteral("N_PAPILDGRUP%1").arg(tabula);
        db::Query q(m_c, QStringLiteral("SELECT FIRST 1 ISN FROM %1 WHERE GNOS = :G ORDER BY ISN").arg(t));
        q.setParam(u"G", vards).open();
        int isn = q.eof() ? 0 : q.field(0).asInt();
        // a new one asks its own kind's right
        if (isn == 0 && pievienot) isn = PrecuGrupaAtrastVaiIevietot(m_c, m_l, vards, {}, {}, tabula);
        // A miss is remembered as 0 too. A later call for the same table and name would get that 0
        // even with `pievienot` set, so each table must be asked with one setting throughout a
        // save, as saglabat does.
        m_papild.insert(k, isn);
        return isn;
    }

private:
    // Both are held by reference, so the connection and the user must outlive this object.
    db::Connection& m_c;
    const Lietotajs& m_l;
    QHash<QString, int> m_sezonas, m_izmeri, m_papild;
};

QString bildesAdrese(Barotne b, const QString& id, const QString& latakkoBildes) {
    switch (b) {
    case Barotne::Latakko:
        return latakkoBildes + QStringLiteral("/api/articleImageBig/") + id;
    case Barotne::RiepuZona:
        return id.left(4) == QLatin1String("http") ? id : QStringLiteral("https://") + id;
    case Barotne::Egzotika:
        return id;
    }
    return id;
}

void saglabat(db::Connection& c, const Lietotajs& l, const SaglabasanasIevade& iev,
              const std::vector<PiegadesIeraksts>& saraksts,
              const std::function<void(const QString&, bool)>& zinot, ui::IProgress& gaita,
              std::array<Pavadzime, 3>& pz);
} // namespace

void SaglabatSarakstu(db::Connection& c, const Lietotajs& l, const SaglabasanasIevade& iev,
                      const std::vector<PiegadesIeraksts>& saraksts,
                      const std::function<void(const QString&, bool)>& zinot, ui::IProgress& gaita) {
    // the feed fills the chosen receiving waybills with lines, and adds and rewrites the goods they
    // name; the groups it makes ask their own right where each is added
    PrasitTiesibas(l, RakstitajaVeids::Sanemsana, Darbiba::Jauns);
    // Both rights are asked up front because the goods are written by UPDATE OR INSERT, which may
    // add or change a card depending on what is already there.
    PrasitTiesibas(l, RakstitajaVeids::Preces, Darbiba::Jauns);
    PrasitTiesibas(l, RakstitajaVeids::Preces, Darbiba::Labot);
    // All three waybills must be chosen even when a feed could not be read, since the checks below
    // look up each of them.
    if (iev.pavadzimes.latakko == 0)
        throw core::Error(tulkot("btLatakkoImportsClick3", "Nav izvēlēta Latakko atlikumu pavadzīme !!!"));
    if (iev.pavadzimes.riepuZona == 0)
        throw core::Error(tulkot("btSaveClick2", "Nav izvēlēta Riepu Zonas atlikumu pavadzīme !!!"));
    if (iev.pavadzimes.egzotika == 0)
        throw core::Error(tulkot("btSaveClick3", "Nav izvēlēta Egzotika atlikumu pavadzīme !!!"));
    // Only the first record's article is looked at: an empty one there counts as a list without
    // data.
    if (saraksts.empty() || saraksts.front().ARTIKULS.isEmpty())
        throw core::Error(tulkot("btSaveClick4", "Nav datu, ko importēt !!!"));

    zinot(QStringLiteral("Sāku saglabāšanu preču sarakstā un atlikumos..."), false);
    std::array<Pavadzime, 3> pz;
    for (Barotne b : kBarotnes) {
        Pavadzime& p = pz[size_t(b)];
        db::Query q(c, QStringLiteral("SELECT ISN, ISKLIENT, ISNODALA FROM O_PAVADZ WHERE ISN = :ISN"));
        q.setParam(u"ISN", iev.pavadzimes.atslega(b)).open();
        // A waybill that is not found leaves its entry at zeros, and the next loop then refuses
        // the save before anything is written.
        if (!q.eof() && q.field(0).asInt() > 0) {
            p.isn = q.field(0).asInt();
            p.klients = q.field(1).asInt();
            p.nodala = q.field(2).asInt();
        }
    }
    for (const Pavadzime& p : pz)
        if (p.klients < 1)
            throw core::Error(
                tulkot("btSaveClick5",
                       "Latakko/RiepuZone/Egzotika atlikumu pavadzīme nav atrasta, process nenotiek !!!"));
    for (Barotne b : iev.neizdevusies)
        zinot(QStringLiteral("%1: datus neizdevās ielasīt, tās atlikumu pavadzīme netiek mainīta")
                  .arg(b == Barotne::Latakko     ? QStringLiteral("Latakko")
                       : b == Barotne::RiepuZona ? QStringLiteral("RiepuZona")
                                                 : QStringLiteral("Egzotika")),
              false);

    // one workstation at a time: two saves of one feed would both delete the vanished lines and write
    // the day's ones, and the second gets its message with nothing run
    DarbaSledzene slegs(c, l.LietotajaVards, ImportaDarbaVeids(QStringLiteral("BAROTNES")),
                        QStringLiteral("Piegādātāju atlikumu saglabāšana"));
    // the save ends in the stock's rebuild: refused before its writes where the rebuild would be
    const DarbaSledzene parrekins(c, l.LietotajaVards, DarbaVeidi::Parrekins,
                                  QStringLiteral("Piegādātāju atlikumu saglabāšana"));
    // Only database errors are reworded here into the import's message; the locks above stay held
    // until this function returns, so they cover the stock rebuild as well.
    try {
        saglabat(c, l, iev, saraksts, zinot, gaita, pz);
    } catch (const db::Error& e) {
        throw core::Error(
            ImportaKludasTeksts(c, l.LietotajaVards, QStringLiteral("piegādātāju atlikumu imports"), e));
    }
    zinot(QStringLiteral("Preču saglabāšana ir pabeigta"), true);
}

namespace {

void saglabat(db::Connection& c, const Lietotajs& l, const SaglabasanasIevade& iev,
              const std::vector<PiegadesIeraksts>& saraksts,
              const std::function<void(const QString&, bool)>& zinot, ui::IProgress& gaita,
              std::array<Pavadzime, 3>& pz) {
    // Does the writing, with the waybills already looked up by the caller, and sets `skarta` in
    // them as it goes.
    const int skaits = int(saraksts.size());
    const QString lietotajs = l.LietotajaVards.left(20);
    // Taken once, so all goods stamped by this save carry the same moment however long it runs.
    const QDateTime tagad = core::now();
    const QDate sodien = core::today();
    {
        // The block ends the save scope before the stock rebuild begins.
        db::SaveScope save(c);
        // the waybills' totals once at the end, not after each of a hundred thousand lines
        rakstitaji::SummasVelak summas(c);
        // All three waybills are registered before any line changes, including those the list may
        // turn out not to touch.
        for (const Pavadzime& p : pz)
            summas.Pievienot(QStringLiteral("O_PRECE"), p.isn);
        Grupas grupas(c, l);
        // Looked up once for the whole list and not added when missing; the goods then get 0 as
        // their second extra group.
        const int tips2 = grupas.papildgrupa(2, QStringLiteral("T"), false);
        // Tells new goods from known ones. The UPDATE OR INSERT below returns an ISN in both
        // cases, so it cannot answer that itself.
        db::Query esosa(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC WHERE ARTIKULS5 = :A5 AND "
                                          "ISPRKLIENT = :K ORDER BY ISN"));
        // Goods are recognised by the supplier's article together with the supplier, the same pair
        // the query above uses. Two records with the same pair write the same card and the later
        // one stays. Columns not listed here, BILDE among them, are left as they are on an
        // existing card.
        db::Query prece(
            c, QStringLiteral(
                   "UPDATE OR INSERT INTO N_KLPREC (ARTIKULS, ARTIKULS3, ARTIKULS4, ARTIKULS5, GNOS, GNOS2, "
                   "ISPRGRUPA, NODOKLIS, MERVIENIBA, ISPAPILDGRUP1, ISPAPILDGRUP2, ISPAPILDGRUP3, PARDCENA1, "
                   "ISPRKLIENT, FIELD1, FIELD2, FIELD3, FIELD7, FIELD8, FIELD9, FIELD10, FIELD11, FIELD12, "
                   "FIELD13, FIELD14, BRUTOSVARS, WEB_SALE, WEB_SALE_DATLIDZ, EDITDAT, EDITKODS, IEVDAT, "
                   "IEVKODS) "
                   "VALUES (:ARTIKULS, :ARTIKULS3, :ARTIKULS4, :ARTIKULS5, :GNOS, :GNOS2, :ISPRGRUPA, "
                   ":NODOKLIS, "
                   "'gab.', :G1, :G2, :G3, :PARDCENA1, :ISPRKLIENT, :FIELD1, :FIELD2, :FIELD3, :FIELD7, "
                   ":FIELD8, "
                   ":FIELD9, :FIELD10, :FIELD11, :FIELD12, :FIELD13, :FIELD14, :BRUTOSVARS, 'T', :LIDZ, "
                   ":EDITDAT, :EDITKODS, :IEVDAT, :IEVKODS) MATCHING (ARTIKULS5, ISPRKLIENT) RETURNING ISN"));
        db::Query bilde(c, QStringLiteral("UPDATE N_KLPREC SET BILDE = :B WHERE ISN = :ISN"));
        // There is one line per waybill and goods item, so a repeated article overwrites the
        // quantity instead of adding to it. Writing 'T' is what saves the line from the delete
        // after the loop.
        db::Query rinda(
            c, QStringLiteral("UPDATE OR INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, CENA, DAUDZUMS, "
                              "NODOKLIS, ATLAIDE, PARD_CENA, ISSERTIF, FLAG_PLZIME, VAL_KURSS) VALUES "
                              "(:P, :PRECE, :CENA, :DAUDZ, :PVN, 0, :PARD, 1, 'T', 1) MATCHING "
                              "(ISPAVADZ, ISPRECE)"));
        const QDateTime lidz(QDate(3000, 12, 31), QTime(0, 0));
        gaita.setRange(skaits);
        for (int i = 0; i < skaits; ++i) {
            const PiegadesIeraksts& r = saraksts[size_t(i)];
            // Reports every tenth record. The message at 10 is added as a new line, and those at
            // 20, 30 and on replace the last line.
            if ((i + 1) % 10 == 0)
                zinot(QStringLiteral("Saglabāju preču sarakstā...%1/%2").arg(i + 1).arg(skaits), i + 1 > 10);
            // the record's feed: the last whose supplier it names, touching each on its first record
            int barotne = -1;
            // There is no break, because the last matching feed has to win. If none matches,
            // `barotne` stays -1.
            for (Barotne b : kBarotnes) {
                Pavadzime& p = pz[size_t(b)];
                if (p.klients != r.ISPRKLIENT) continue;
                barotne = int(b);
                // A feed that could not be read must not have its lines flagged, or the delete at
                // the end would empty its waybill.
                if (p.skarta || iev.neizdevusies.contains(b)) continue;
                db::Query(
                    c, QStringLiteral("UPDATE O_PAVADZ SET DAT_SANEM = :D, DAT_PAVADZ = :D WHERE ISN = :ISN"))
                    .setParam(u"D", sodien)
                    .setParam(u"ISN", p.isn)
                    .exec();
                zinot(QString::fromUtf8(atjaunosanasTeksts(b)), false);
                // Flags all present lines as candidates for removal. With A, B and C on the
                // waybill and B, C and D in the list, B and C are set back to 'T', D is added as
                // 'T', and only A is still 'F' and gets deleted. This has to come before the
                // waybill's first line is written.
                db::Query(c, QStringLiteral("UPDATE O_PRECE SET FLAG_PLZIME = 'F' WHERE ISPAVADZ = :ISN"))
                    .setParam(u"ISN", p.isn)
                    .exec();
                p.skarta = true;
            }
            // Records of a feed that failed are passed over before their goods are touched; the
            // tick keeps the progress in step with the list's size.
            if (barotne >= 0 && iev.neizdevusies.contains(Barotne(barotne))) {
                gaita.tick();
                continue;
            }
            const int grupa = grupas.precuGrupa(r.Sezona, r.PrecuGrupa);
            const int g1 = grupas.papildgrupa(1, r.Sezona, false);
            const int g3 = grupas.papildgrupa(3, r.BrandName, true);
            // A record that brings its own editor or creator code keeps that code and its date;
            // without one, the current user and moment are written. The two pairs are decided
            // separately.
            const bool edit = r.EDITKODS.isEmpty(), iev2 = r.IEVKODS.isEmpty();
            // Must run before the goods are written, since afterwards the card exists in either
            // case and `jauna` would be false for new goods as well.
            esosa.setParam(u"A5", r.ARTIKULS5).setParam(u"K", r.ISPRKLIENT).open();
            const bool jauna = esosa.eof();
            esosa.close();
            prece.setParams({{QStringLiteral("ARTIKULS"), r.ARTIKULS},
                             {QStringLiteral("ARTIKULS3"), r.ARTIKULS3},
                             {QStringLiteral("ARTIKULS4"), r.ARTIKULS4},
                             {QStringLiteral("ARTIKULS5"), r.ARTIKULS5},
                             {QStringLiteral("GNOS"), r.GNOS},
                             {QStringLiteral("GNOS2"), r.GNOS2},
                             {QStringLiteral("ISPRGRUPA"), grupa},
                             {QStringLiteral("NODOKLIS"), iev.defPvn},
                             {QStringLiteral("G1"), g1},
                             {QStringLiteral("G2"), tips2},
                             {QStringLiteral("G3"), g3},
                             {QStringLiteral("PARDCENA1"), r.PARDCENA1},
                             {QStringLiteral("ISPRKLIENT"), r.ISPRKLIENT},
                             {QStringLiteral("FIELD1"), r.FIELD1},
                             {QStringLiteral("FIELD2"), r.FIELD2},
                             {QStringLiteral("FIELD3"), r.FIELD3},
                             {QStringLiteral("FIELD7"), r.FIELD7},
                             {QStringLiteral("FIELD8"), r.FIELD8},
                             {QStringLiteral("FIELD9"), r.FIELD9},
                             {QStringLiteral("FIELD10"), r.FIELD10},
                             {QStringLiteral("FIELD11"), r.FIELD11},
                             {QStringLiteral("FIELD12"), r.FIELD12},
                             {QStringLiteral("FIELD13"), r.FIELD13},
                             {QStringLiteral("FIELD14"), r.FIELD14},
                             {QStringLiteral("BRUTOSVARS"), r.BRUTOSVARS},
                             {QStringLiteral("LIDZ"), lidz},
                             {QStringLiteral("EDITDAT"), edit ? db::Value(tagad) : db::Value(r.EDITDAT)},
                             {QStringLiteral("EDITKODS"), edit ? lietotajs : r.EDITKODS},
                             {QStringLiteral("IEVDAT"), iev2 ? db::Value(tagad) : db::Value(r.IEVDAT)},
                             {QStringLiteral("IEVKODS"), iev2 ? lietotajs : r.IEVKODS}});
            prece.exec();
            const int isn = prece.field(0).asInt();
            // The supplier belongs to none of the three waybills: the goods card is saved, but
            // there is no waybill to put a line or picture address to.
            if (barotne < 0) {
                gaita.tick();
                continue;
            }
            // Pictures are fetched only for goods added by this save, so known goods cost no
            // download and keep the picture they have.
            if (jauna && !r.ImageId.isEmpty()) {
                const QString adrese = bildesAdrese(Barotne(barotne), r.ImageId, iev.latakkoBildes);
                QString kluda;
                const QByteArray b = iev.bilde ? iev.bilde(adrese, kluda) : QByteArray();
                // A failed download is reported and the save goes on; the goods stay without a
                // picture. No callback, or an empty body without an error text, passes without a
                // message.
                if (b.isEmpty() && !kluda.isEmpty()) {
                    zinot(QStringLiteral("Kļūda ielasot preci artikulam ") + r.ARTIKULS +
                              QStringLiteral(" Piegādātāja artikuls ") + r.ARTIKULS5 +
                              QStringLiteral(" Rinda :") + adrese + QStringLiteral(" Kļūda:") + kluda,
                          false);
                    // The next progress message may replace the last line, so this blank one takes
                    // the replacement and the error above it stays readable.
                    zinot(QStringLiteral(" "), false);
                }
                bilde.setParam(u"B", b.isEmpty() ? db::Value() : db::Value(b)).setParam(u"ISN", isn).exec();
            }
            rinda.setParams({{QStringLiteral("P"), pz[size_t(barotne)].isn},
                             {QStringLiteral("PRECE"), isn},
                             {QStringLiteral("CENA"), r.NetPrice},
                             {QStringLiteral("DAUDZ"), r.Atlikums},
                             {QStringLiteral("PVN"), iev.defPvn},
                             {QStringLiteral("PARD"), r.PARDCENA1}});
            rinda.exec();
            gaita.tick();
        }
        // Removes what the feed no longer lists, on touched waybills only. A waybill that no
        // record reached keeps its lines, since nothing was flagged on it today.
        for (const Pavadzime& p : pz)
            if (p.skarta)
                db::Query(c,
                          QStringLiteral("DELETE FROM O_PRECE WHERE ISPAVADZ = :ISN AND FLAG_PLZIME = 'F'"))
                    .setParam(u"ISN", p.isn)
                    .exec();
        // Comes after the deletes, so the totals count only the lines that remain, and before the
        // commit, so lines and totals are saved together.
        summas.Aprekinat();
        save.commit();
    }
    // the rebuild reads the committed lines, in its own transaction
    db::Transaction aprekins(c);
    // Waybills may share a department, and one rebuild covers it: departments 3, 3 and 5 give two
    // runs. An error here no longer undoes the saved lines, which are already committed.
    QSet<int> nodalas;
    for (const Pavadzime& p : pz) {
        if (nodalas.contains(p.nodala)) continue;
        nodalas.insert(p.nodala);
        db::Condition f;
        f.add(QStringLiteral("ISNODALA"), db::Op::Equal, {p.nodala});
        PrarekinatTekAtlikumus(c, aprekins, f, l.LietotajaVards);
    }
}

} // namespace

// Downloads one picture. On failure it returns an empty array with the reason in `kluda`; on
// success `kluda` is left untouched, so the caller should pass it in empty.
QByteArray IegutBildi(const net::HttpClient& klients, const QString& adrese, QString& kluda) {
    const QUrl u(adrese);
    if (!u.isValid() || (u.scheme() != QLatin1String("http") && u.scheme() != QLatin1String("https"))) {
        kluda = QStringLiteral("adrese nav http vai https");
        return {};
    }
    // Works on a copy, so the looser and tighter settings below do not reach the caller's client.
    net::HttpClient h = klients;
    // The scheme check above accepts plain http, so the client has to allow it too.
    h.httpsOnly = false;
    // The client's own limit is kept when it is shorter: 60 seconds becomes 10, while 5 stays 5.
    // Saving fetches pictures inside its open save scope, one after another, so a slow server
    // holds up the whole save.
    h.connectTimeoutSeconds = qMin(h.connectTimeoutSeconds, 10);
    h.totalTimeoutSeconds = qMin(h.totalTimeoutSeconds, 30);
    // a picture past its limit is not even taken in
    h.maxBodyBytes = kBildesLimits;
    const net::HttpResponse r = h.get(adrese);
    if (!r.ok()) {
        kluda = r.reason();
        return {};
    }
    // Checks the size of what actually came back as well; the message gives the limit in whole
    // megabytes, here 8.
    if (r.body.size() > kBildesLimits) {
        kluda = QStringLiteral("attēls lielāks par %1 MB").arg(kBildesLimits / (1024 * 1024));
        return {};
    }
    return r.body;
}
