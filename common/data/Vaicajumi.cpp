/*
 * Turns names, codes and numbers from documents and imports into keys of register rows, adding a
 * missing row where the function allows it. Finding or adding runs a SELECT, asks PrasitTiesibas
 * (not for a client's units), INSERTs and repeats the SELECT to learn the new key. Key 1 is the
 * not-defined row; lookups wrapped in vaicKluduNeievero also give it on an error, while product
 * groups, client groups, certificates, banks and units give 0 when no key comes back. The column
 * cache, the article inserter and the document senders are static, shared by all callers.
 */
#include "common/data/Vaicajumi.h"
#include "common/data/Kludas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/helpers/Teksti.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QSet>
#include <memory>
#include <optional>

// Cuts every character up to and including the space from both ends, so tabs and line ends go too,
// while a no-break space stays. Blank text ends with both indexes equal and gives empty text.
QString ApgrieztsTeksts(const QString& teksts) {
    int b = 0, e = int(teksts.size());
    while (b < e && teksts.at(b) <= QLatin1Char(' '))
        ++b;
    while (e > b && teksts.at(e - 1) <= QLatin1Char(' '))
        --e;
    return teksts.mid(b, e - b);
}

namespace {

QString vaicKludasTeksts() {
    return TranslateLine(QStringLiteral("To_parpav"), QStringLiteral("CreateO_PAVADZSQL_M1"),
                         QStringLiteral("Kļūda:\n"));
}

// A column of the database's own table. Columns found stay found for the connection's life: these
// lookups run once or twice for each line of a long import.
bool vaicIrKolonna(db::Connection& c, const QString& t, const QString& f) {
    static std::weak_ptr<const int> savienojums;
    static QSet<QString> zinamas;
    const std::weak_ptr<const int> dzive = c.shared().lifeToken();
    // The set belongs to one connection at a time: when the remembered one is gone or another one
    // asks, it is emptied, because the other database may lack those columns.
    if (savienojums.expired() || savienojums.lock() != dzive.lock()) {
        zinamas.clear();
        savienojums = dzive;
    }
    const QString k = t + QLatin1Char('.') + f;
    if (zinamas.contains(k)) return true;
    // A column not found is not remembered, so one added later is seen at the next call.
    if (!db::isTable(c, t) || !db::isColumn(c, t, f)) return false;
    zinamas.insert(k);
    return true;
}

// The one column of the row, or a null value when the row is missing; table and
// column must be the database's own.
db::Value vaicVienaVertiba(db::Connection& c, const QString& table, int key, const QString& field) {
    const QString t = table.trimmed().toUpper(), f = field.trimmed().toUpper();
    // Table and column names cannot be bound as parameters and go into the statement's text, so
    // they must first be found among the database's own.
    if (!vaicIrKolonna(c, t, f))
        throw core::Error(QStringLiteral("Tabulā %1 nav lauka %2").arg(table, field));
    db::Query q(c, QStringLiteral("SELECT %1 FROM %2 WHERE ISN = :ISN").arg(f, t));
    q.setParam(u"ISN", key);
    q.open();
    if (q.eof()) return {};
    return q.field(0).value();
}

// Key of the first row, 0 when none.
int vaicAtslega(db::Connection& c, const QString& sql, const db::Params& p) {
    return db::scalar<int>(c, sql, p, 0);
}

// The new key is not returned. Callers repeat their SELECT with the same values, so whatever is
// cut or trimmed for the INSERT has to be cut or trimmed the same way for the search.
int vaicIevietot(db::Connection& c, const QString& sql, const db::Params& p) {
    db::Query q(c, sql);
    q.setParams(p);
    q.exec();
    return q.rowsAffected();
}

// Runs a lookup whose errors only give the not-defined row 1; a refusal of the user's rights is no
// such error: it stops the caller's unit.
int vaicKluduNeievero(const std::function<int()>& f) {
    try {
        return f();
    } catch (const TiesibuAtteikums&) {
        // Handlers are tried in order, so this one has to stand before the general one; otherwise
        // a refusal could end as row 1 and the import would go on without the right.
        throw;
    } catch (const std::exception&) {
        // The same answer as for a code not found: the caller cannot tell a failed query from an
        // unknown client.
        return 1;
    }
}

QString vaicSakumburtiLieli(const QString& t) {
    return VarduSakumburtiLieli(t);
}

} // namespace

// A missing row is no error, it only gives a null value. A failed lookup, such as one naming an
// unknown column, is passed to MyErrorHandle under this function's name, and the caller then gets
// the empty value.
QString GetNotUseString(db::Connection& c, const QString& table, int key, const QString& field,
                        const QString& lietotajs) {
    try {
        return vaicVienaVertiba(c, table, key, field).toString();
    } catch (const std::exception& e) {
        MyErrorHandle(c, lietotajs, QStringLiteral("GetNotUseString"),
                      vaicKludasTeksts() + QString::fromUtf8(e.what()));
    }
    return {};
}

double GetNotUseFloat(db::Connection& c, const QString& table, int key, const QString& field,
                      const QString& lietotajs) {
    try {
        return vaicVienaVertiba(c, table, key, field).toDouble();
    } catch (const std::exception& e) {
        MyErrorHandle(c, lietotajs, QStringLiteral("GetNotUseFloat"),
                      vaicKludasTeksts() + QString::fromUtf8(e.what()));
    }
    return 0;
}

QDateTime GetNotUseDate(db::Connection& c, const QString& table, int key, const QString& field,
                        const QString& lietotajs) {
    try {
        const db::Value v = vaicVienaVertiba(c, table, key, field);
        // A null date and a missing row both become the zero date, the same value a failed lookup
        // gives, so callers have one value to test for.
        return v.isNull() ? db::zeroDateTime() : v.toDateTime();
    } catch (const std::exception& e) {
        MyErrorHandle(c, lietotajs, QStringLiteral("GetNotUseDate"),
                      vaicKludasTeksts() + QString::fromUtf8(e.what()));
    }
    return db::zeroDateTime();
}

// The way of searching depends on veids: 1 to 3 use the separate extra-group tables, 4 follows the
// exact path of parents, 0 takes a product group by name or code wherever it stands in the tree,
// and any other value gives 0. With 0 an existing group is returned without comparing its parent
// to vecaks.
int PrecuGrupaAtrastVaiIevietot(db::Connection& c, const Lietotajs& l, const QString& nosaukums,
                                const QString& vecaks, const QString& vecvecaks, int veids) {
    if (veids >= 1 && veids <= 3) {
        const QString t = QStringLiteral("N_PAPILDGRUP%1").arg(veids);
        const QString sel = QStringLiteral("SELECT FIRST 1 ISN FROM %1 WHERE GNOS = :GNOS").arg(t);
        int k = vaicAtslega(c, sel, {{"GNOS", nosaukums}});
        if (k > 0) return k;
        // each extra group has its window and its right
        constexpr RakstitajaVeids papildGrupas[] = {
            RakstitajaVeids::PapildGrupas1, RakstitajaVeids::PapildGrupas2, RakstitajaVeids::PapildGrupas3};
        // Asked only after the search failed, so a user without the right can still use groups
        // that exist. The range test above keeps the index within the array.
        PrasitTiesibas(l, papildGrupas[veids - 1], Darbiba::Jauns);
        vaicIevietot(c, QStringLiteral("INSERT INTO %1 (GNOS) VALUES (:GNOS)").arg(t), {{"GNOS", nosaukums}});
        return qMax(0, vaicAtslega(c, sel, {{"GNOS", nosaukums}}));
    }
    const QString zem =
        QStringLiteral("SELECT FIRST 1 ISN FROM N_PRGRUP WHERE GNOS = :GNOS AND ISPARENT = :ISPARENT");
    const QString ins = QStringLiteral("INSERT INTO N_PRGRUP (ISPARENT, GNOS) VALUES (:ISPARENT,:GNOS)");
    // Finds or adds a group directly under the given parent. The same name under another parent is
    // a different group and does not match.
    auto zemVecaka = [&](const QString& gnos, int vecaksK) {
        const db::Params p{{"GNOS", gnos}, {"ISPARENT", vecaksK}};
        int k = vaicAtslega(c, zem, p);
        if (k > 0) return k;
        PrasitTiesibas(l, RakstitajaVeids::PrecuGrupas, Darbiba::Jauns);
        vaicIevietot(c, ins, p);
        return qMax(0, vaicAtslega(c, zem, p));
    };
    // Each level's key is the parent of the next: "A", "B", "C" as grandparent, parent and name
    // puts A under 0, B under A and C under B. An empty level is skipped, so without a grandparent
    // B goes under 0.
    if (veids == 4) {
        int vecaksK = 0;
        if (!vecvecaks.isEmpty()) vecaksK = zemVecaka(vecvecaks, 0);
        if (!vecaks.isEmpty()) vecaksK = zemVecaka(vecaks, vecaksK);
        return zemVecaka(nosaukums, vecaksK);
    }
    if (veids != 0) return 0;
    const QString sel =
        QStringLiteral("SELECT FIRST 1 ISN FROM N_PRGRUP WHERE GNOS = :GNOS OR GRUPKOD = :GRUPKOD");
    // The code is compared with the first 30 characters of the name only, while the name is
    // compared whole.
    const db::Params p{{"GNOS", nosaukums}, {"GRUPKOD", nosaukums.left(30)}};
    int k = vaicAtslega(c, sel, p);
    if (k > 0) return k;
    // Asked once ahead of both inserts below, so a refusal leaves no new parent group behind.
    PrasitTiesibas(l, RakstitajaVeids::PrecuGrupas, Darbiba::Jauns);
    int vecaksK = 0;
    if (!vecaks.isEmpty()) {
        const QString pSel = QStringLiteral("SELECT FIRST 1 ISN FROM N_PRGRUP WHERE GNOS = :GNOS");
        // The parent is searched by name at any level of the tree. It must exist before the group
        // does, as its key goes into the group's row; a parent made here goes under 0.
        vecaksK = vaicAtslega(c, pSel, {{"GNOS", vecaks}});
        if (vecaksK <= 0) {
            vaicIevietot(c, ins, {{"ISPARENT", 0}, {"GNOS", vecaks}});
            vecaksK = qMax(0, vaicAtslega(c, pSel, {{"GNOS", vecaks}}));
        }
    }
    vaicIevietot(c, ins, {{"ISPARENT", vecaksK}, {"GNOS", nosaukums}});
    return qMax(0, vaicAtslega(c, sel, p));
}

int SertifikatsAtrastVaiIevietot(db::Connection& c, const Lietotajs& l, RakstitajaVeids veids, Darbiba d,
                                 const QString& nosaukums, const QDate& derigsLidz) {
    // Cut once for the search, the insert and the repeated search, so a name of 250 characters
    // finds the row stored with its first 200 and is not added again.
    const QString gnos = nosaukums.left(200);
    const QString sel = QStringLiteral("SELECT FIRST 1 ISN FROM N_SERTIF WHERE GNOS = :GNOS");
    int k = vaicAtslega(c, sel, {{"GNOS", gnos}});
    // A certificate already there is returned as it is: derigsLidz is used for a new row only.
    if (k > 0) return k;
    PrasitTiesibas(l, veids, d);
    db::SaveScope save(c);
    // An invalid date is stored as null.
    vaicIevietot(
        c, QStringLiteral("INSERT INTO N_SERTIF (GNOS, DERIGSLIDZ) VALUES (:GNOS, :DERIGSLIDZ)"),
        {{"GNOS", gnos}, {"DERIGSLIDZ", derigsLidz.isValid() ? db::Value(derigsLidz) : db::Value()}});
    save.commit();
    return qMax(0, vaicAtslega(c, sel, {{"GNOS", gnos}}));
}

// Client codes come before unit codes. strukturvieniba is written only when a unit matches; when
// the client itself matches, or nothing does, the caller's value stays in it.
int KlientsPecIDKoda(db::Connection& c, const QString& kods, int& strukturvieniba) {
    return vaicKluduNeievero([&] {
        const QString k = ApgrieztsTeksts(kods);
        int kl =
            vaicAtslega(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLIENT WHERE IDKODS = :K"), {{"K", k}});
        if (kl > 0) return kl;
        db::Query q(c, QStringLiteral("SELECT FIRST 1 ISN, ISKLIENT FROM N_KL_STRV WHERE KODS = :K"));
        q.setParam(u"K", k);
        q.open();
        // A unit counts only with a client behind it; without one the answer is the not-defined
        // row.
        if (!q.eof() && q.field(u"ISN").asInt() > 0 && q.field(u"ISKLIENT").asInt() > 0) {
            strukturvieniba = q.field(u"ISN").asInt();
            return q.field(u"ISKLIENT").asInt();
        }
        return 1;
    });
}

// Searches the other way round from KlientsPecIDKoda: units first, then clients. strukturvieniba
// is cleared before anything can fail, so it is 0 unless a unit matched.
int KlientsPecFTPKoda(db::Connection& c, const QString& kods, int& strukturvieniba) {
    strukturvieniba = 0;
    return vaicKluduNeievero([&] {
        const QString k = ApgrieztsTeksts(kods);
        db::Query q(c, QStringLiteral("SELECT FIRST 1 ISN, ISKLIENT FROM N_KL_STRV WHERE FTP_KLKODS = :K"));
        q.setParam(u"K", k);
        q.open();
        if (!q.eof() && q.field(u"ISN").asInt() > 0) {
            strukturvieniba = q.field(u"ISN").asInt();
            return q.field(u"ISKLIENT").asInt();
        }
        int kl = vaicAtslega(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLIENT WHERE FTP_KLKODS = :K"),
                             {{"K", k}});
        return kl > 0 ? kl : 1;
    });
}

int KlientsPecPVNKoda(db::Connection& c, const QString& kods) {
    return vaicKluduNeievero([&] {
        int kl = vaicAtslega(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLIENT WHERE PVNKODS = :K"),
                             {{"K", ApgrieztsTeksts(kods)}});
        return kl > 0 ? kl : 1;
    });
}

int KlientsPecRegNr(db::Connection& c, const QString& regNr) {
    return vaicKluduNeievero([&] {
        int kl = vaicAtslega(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLIENT WHERE REGNR = :K"),
                             {{"K", ApgrieztsTeksts(regNr)}});
        return kl > 0 ? kl : 1;
    });
}

// The registration number alone decides: a client found by it is returned with its stored data,
// and the name, address, account and bank given here are used only for a new one. veids 1 marks
// the new client PIEGADAT, any other value PIRCEJS.
int KlientsAtrastVaiIevietot(db::Connection& c, const Lietotajs& l, const QString& nosaukums,
                             const QString& regNr, const QString& pvnKods, const QString& adrese,
                             const QString& konts, const QString& bankasKods, int veids) {
    return vaicKluduNeievero([&] {
        const QString r = ApgrieztsTeksts(regNr);
        const QString sel = QStringLiteral("SELECT FIRST 1 ISN FROM N_KLIENT WHERE REGNR = :K");
        int kl = vaicAtslega(c, sel, {{"K", r}});
        if (kl > 0) return kl;
        // asked before the client's bank is found or made: a refused client leaves no bank behind
        PrasitTiesibas(l, RakstitajaVeids::Klienti, Darbiba::Jauns);
        // May add a bank and asks that right itself; its refusal passes through vaicKluduNeievero
        // too, so the client is not added either.
        const int banka = BankaPecKodaVaiKonta(c, l, bankasKods, konts);
        vaicIevietot(c,
                     QStringLiteral("INSERT INTO N_KLIENT (GNOS, REGNR, PVNKODS, PIEGADAT, PIRCEJS, ISBANKA, "
                                    "KONTS, ADRESE) VALUES (:GNOS, :REGNR, :PVNKODS, :PIEGADAT, :PIRCEJS, "
                                    ":ISBANKA, :KONTS, :ADRESE)"),
                     {{"GNOS", nosaukums},
                      {"REGNR", r},
                      {"PVNKODS", pvnKods},
                      {"PIEGADAT", veids == 1 ? "T" : "F"},
                      {"PIRCEJS", veids == 1 ? "F" : "T"},
                      {"ISBANKA", banka},
                      {"KONTS", konts},
                      {"ADRESE", adrese}});
        kl = vaicAtslega(c, sel, {{"K", r}});
        return kl > 0 ? kl : 1;
    });
}

// The trimmed name must match whole, unlike the partial match of PircejsPecNosaukuma. With
// varIevietot false an unknown name gives 1 and nothing is written.
int KlientsPecNosaukuma(db::Connection& c, const Lietotajs& l, const QString& nosaukums, bool varIevietot) {
    return vaicKluduNeievero([&] {
        const QString n = ApgrieztsTeksts(nosaukums);
        const QString sel = QStringLiteral("SELECT FIRST 1 ISN FROM N_KLIENT WHERE GNOS = :K");
        int kl = vaicAtslega(c, sel, {{"K", n}});
        if (kl > 0) return kl;
        if (!varIevietot) return 1;
        PrasitTiesibas(l, RakstitajaVeids::Klienti, Darbiba::Jauns);
        vaicIevietot(c, QStringLiteral("INSERT INTO N_KLIENT (GNOS) VALUES (:K)"), {{"K", n}});
        kl = vaicAtslega(c, sel, {{"K", n}});
        return kl > 0 ? kl : 1;
    });
}

// Matches a part of the stored name, so "Liepa" finds "SIA Liepa". The name is tried as written
// and, with case and Latvian letters levelled, a second time; only when both miss is a client
// added under the name as prepared here.
int PircejsPecNosaukuma(db::Connection& c, const Lietotajs& l, const QString& nosaukums,
                        bool lieliSakumburti) {
    return vaicKluduNeievero([&] {
        const QString n = lieliSakumburti ? vaicSakumburtiLieli(nosaukums) : nosaukums;
        // the name's lower case with the Latvian letters made plain
        QString izt = QStringLiteral("LOWER(GNOS)");
        // The two texts pair letters by position and must stay the same length. Each turn wraps
        // the expression once more, starting with REPLACE(LOWER(GNOS), 'ā', 'a'), so a stored "SIA
        // Bērziņš" is compared as "sia berzins".
        const QString no = QStringLiteral("āčēģīķļņšūž"), uz = QStringLiteral("acegiklnsuz");
        for (int i = 0; i < no.size(); ++i)
            izt = QStringLiteral("REPLACE(%1, '%2', '%3')").arg(izt, no.at(i), uz.at(i));
        const QString sel =
            QStringLiteral("SELECT FIRST 1 ISN FROM N_KLIENT WHERE GNOS CONTAINING :N1 OR %1 LIKE :N2")
                .arg(izt);
        const db::Params p{{"N1", n},
                           {"N2", QStringLiteral("%") + Transliteret(n.toLower()) + QStringLiteral("%")}};
        int kl = vaicAtslega(c, sel, p);
        if (kl > 0) return kl;
        PrasitTiesibas(l, RakstitajaVeids::Klienti, Darbiba::Jauns);
        vaicIevietot(c, QStringLiteral("INSERT INTO N_KLIENT (GNOS, PIRCEJS) VALUES (:GNOS, 'T')"),
                     {{"GNOS", n}});
        kl = vaicAtslega(c, sel, p);
        return kl > 0 ? kl : 1;
    });
}

// Not wrapped in vaicKluduNeievero: a database error reaches the caller here, and 1 is returned
// only when the row just added is not found again.
int AgentsAtrastVaiIevietot(db::Connection& c, const Lietotajs& l, const QString& nosaukums) {
    const QString sel = QStringLiteral("SELECT FIRST 1 ISN FROM N_AGENTS WHERE GNOS = :GNOS");
    int k = vaicAtslega(c, sel, {{"GNOS", nosaukums}});
    if (k > 0) return k;
    PrasitTiesibas(l, RakstitajaVeids::Agenti, Darbiba::Jauns);
    vaicIevietot(c, QStringLiteral("INSERT INTO N_AGENTS (GNOS) VALUES (:GNOS)"), {{"GNOS", nosaukums}});
    k = vaicAtslega(c, sel, {{"GNOS", nosaukums}});
    return k > 0 ? k : 1;
}

int AgentsPecKoda(db::Connection& c, const QString& kods) {
    return vaicKluduNeievero([&] {
        int k =
            vaicAtslega(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_AGENTS WHERE KODS = :K"), {{"K", kods}});
        return k > 0 ? k : 1;
    });
}

// vaditajs goes into a new row only; a vehicle found by name keeps the one it has.
int MasinaAtrastVaiIevietot(db::Connection& c, const Lietotajs& l, const QString& nosaukums,
                            const QString& vaditajs) {
    const QString sel = QStringLiteral("SELECT FIRST 1 ISN FROM N_MASINA WHERE GNOS = :GNOS");
    int k = vaicAtslega(c, sel, {{"GNOS", nosaukums}});
    if (k > 0) return k;
    PrasitTiesibas(l, RakstitajaVeids::Masinas, Darbiba::Jauns);
    vaicIevietot(c, QStringLiteral("INSERT INTO N_MASINA (GNOS, VADITAJS) VALUES (:GNOS, :VADITAJS)"),
                 {{"GNOS", nosaukums}, {"VADITAJS", vaditajs}});
    k = vaicAtslega(c, sel, {{"GNOS", nosaukums}});
    return k > 0 ? k : 1;
}

// veids selects the code column, for example 2 reads TELEMAA_KODS. The range is tested before it
// serves as an index, and the column name comes only from this fixed array.
int NodalaPecKoda(db::Connection& c, const QString& kods, int veids) {
    static const char* const kolonnas[] = {"KODS", "TELEMAA_KODS", "EDISOFT_KODS"};
    if (veids < 1 || veids > 3) return 1;
    return vaicKluduNeievero([&] {
        int k = vaicAtslega(c,
                            QStringLiteral("SELECT FIRST 1 ISN FROM N_DEPART WHERE %1 = :K")
                                .arg(QLatin1String(kolonnas[veids - 1])),
                            {{"K", kods}});
        return k > 0 ? k : 1;
    });
}

int StrukturvienibaAtrastVaiIevietot(db::Connection& c, int klients, const QString& adrese) {
    // Key 1 is the not-defined client and lower ones are no client at all, so no unit is attached
    // to them.
    if (klients < 2) return 0;
    const QString sel =
        QStringLiteral("SELECT FIRST 1 ISN FROM N_KL_STRV WHERE ISKLIENT = :ISKLIENT AND ADRESE = :ADRESE");
    const db::Params p{{"ISKLIENT", klients}, {"ADRESE", adrese}};
    int k = vaicAtslega(c, sel, p);
    if (k > 0) return k;
    // The address also serves as the new unit's name, so one set of parameters does for the search
    // and the insert.
    vaicIevietot(c,
                 QStringLiteral("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, ADRESE) VALUES (:ISKLIENT, :ADRESE, "
                                ":ADRESE)"),
                 p);
    return qMax(0, vaicAtslega(c, sel, p));
}

int KlientuGrupaAtrastVaiIevietot(db::Connection& c, const Lietotajs& l, const QString& nosaukums) {
    const QString sel = QStringLiteral("SELECT FIRST 1 ISN FROM N_KLGRUP WHERE GNOS = :GNOS");
    int k = vaicAtslega(c, sel, {{"GNOS", nosaukums}});
    if (k > 0) return k;
    PrasitTiesibas(l, RakstitajaVeids::KlientuGrupas, Darbiba::Jauns);
    vaicIevietot(c, QStringLiteral("INSERT INTO N_KLGRUP (ISPARENT, GNOS) VALUES (0, :GNOS)"),
                 {{"GNOS", nosaukums}});
    return qMax(0, vaicAtslega(c, sel, {{"GNOS", nosaukums}}));
}

// Name and code must both match, so the same code under another name becomes a new row. Both are
// cut in the shared parameters, which keeps search and insert alike.
int BankaAtrastVaiIevietot(db::Connection& c, const Lietotajs& l, const QString& nosaukums,
                           const QString& kods) {
    const QString sel = QStringLiteral("SELECT FIRST 1 ISN FROM N_BANKA WHERE GNOS = :GNOS AND KODS = :KODS");
    const db::Params p{{"GNOS", nosaukums.left(60)}, {"KODS", kods.left(30)}};
    int k = vaicAtslega(c, sel, p);
    if (k > 0) return k;
    PrasitTiesibas(l, RakstitajaVeids::Bankas, Darbiba::Jauns);
    vaicIevietot(c, QStringLiteral("INSERT INTO N_BANKA (GNOS, KODS) VALUES (:GNOS, :KODS)"), p);
    return qMax(0, vaicAtslega(c, sel, p));
}

// Searches by the code alone, whatever name the bank is stored under. A given code goes before the
// account; the account is read only when the code is empty.
int BankaPecKodaVaiKonta(db::Connection& c, const Lietotajs& l, const QString& bankasKods,
                         const QString& konts) {
    struct Banka {
        const char* dala;
        const char* kods;
        const char* nosaukums;
    };
    static const Banka bankas[] = {{"HABA", "HABALV22", "Swedbank AS"},
                                   {"RIKO", "RIKOLV2X", "Luminor Bank AS"},
                                   {"UNLA", "UNLALV2X", "SEB BANKA AS"},
                                   {"IDXO", "IDXOLV22", "Indexo banka AS"},
                                   {"TREL", "TRELLV22", "VALSTS KASE"},
                                   {"PARX", "PARXLV22", "CITADELE BANKA AS"},
                                   {"RIBR", "RIBRLV22", "LReģionālā investīciju banka AS"},
                                   {"RTMB", "RTMBLV2X", "Rietumu Banka AS"},
                                   {"CBBR", "CBBRLV22", "BluOr Bank AS"},
                                   {"MULT", "MULTLV2X", "Industra Bank AS"}};
    QString kods = bankasKods;
    // With a code given, a bank that has to be added is named by that code, as no other name is
    // known here.
    QString nosaukums = bankasKods.left(60);
    if (kods.isEmpty() && !konts.isEmpty()) {
        // An IBAN has two country letters, two check digits and then, in Latvia, four letters of
        // the bank: an account beginning LV00HABA gives HABA and so the code HABALV22.
        const QString dala = konts.mid(4, 4);
        for (const Banka& b : bankas)
            if (dala == QLatin1String(b.dala)) {
                kods = QString::fromLatin1(b.kods);
                nosaukums = QString::fromUtf8(b.nosaukums);
            }
    }
    const QString sel = QStringLiteral("SELECT FIRST 1 ISN FROM N_BANKA WHERE KODS = :KODS");
    const db::Params p{{"KODS", kods.left(30)}};
    int k = vaicAtslega(c, sel, p);
    if (k > 0) return k;
    PrasitTiesibas(l, RakstitajaVeids::Bankas, Darbiba::Jauns);
    vaicIevietot(c, QStringLiteral("INSERT INTO N_BANKA (GNOS, KODS) VALUES (:GNOS, :KODS)"),
                 {{"GNOS", nosaukums}, {"KODS", kods.left(30)}});
    return qMax(0, vaicAtslega(c, sel, p));
}

int KodsNoTabulas(db::Connection& c, const QString& kods) {
    int k = vaicAtslega(c, QStringLiteral("SELECT FIRST 1 ISN FROM O_APMKONTI WHERE KODS = :K"),
                        {{"K", kods.left(50)}});
    return k > 0 ? k : 1;
}

namespace {
// A static inside a function is built at the first call, so the inserter can be set from another
// file's start-up code without depending on the order of initialisation.
PrecesIevietosana& vaicPrecesIevietosana() {
    static PrecesIevietosana f;
    return f;
}
} // namespace

// Replaces the inserter set before; an empty one brings back the plain INSERT in AtrastArtikulu.
void IestatitPrecesIevietosanu(PrecesIevietosana f) {
    vaicPrecesIevietosana() = std::move(f);
}

// Returns an article code rather than a key. The search goes from the article across all the
// article columns, to the buyer's code in its chosen column, to the supplier's code in its own;
// the first hit gives that product's ARTIKULS. Only when all miss is a product added, with the
// right asked first.
QString AtrastArtikulu(db::Connection& c, const Lietotajs& l, double noklusetaLikme, const QString& artikuls0,
                       const QString& pircejaKods, const QString& piegadatajaKods, const QString& nosaukums,
                       const QString& mervieniba, const QString& pvnLikme, const QString& pircejaSufikss0,
                       const QString& piegadatajaSufikss0) {
    // the suffix names an article column: ARTIKULS, ARTIKULS2 .. ARTIKULS7
    auto kolonna = [](QString s, bool piegadatajs) {
        // Empty and "1" mean ARTIKULS, "3" means ARTIKULS3, and "0" is accepted for the supplier
        // only. The result goes into the statement's text, so anything outside the fixed set
        // throws.
        s = s.trimmed();
        if (s == QLatin1String("1") || (piegadatajs && s == QLatin1String("0"))) s.clear();
        static const QSet<QString> atlautie = {"", "2", "3", "4", "5", "6", "7"};
        if (!atlautie.contains(s))
            throw core::Error(QStringLiteral("Nepareizs artikula lauks: ARTIKULS") + s);
        return QStringLiteral("ARTIKULS") + s;
    };
    // Both suffixes are checked before the first query, so a wrong setting throws even when the
    // article itself would have been found.
    const QString pircejaKol = kolonna(pircejaSufikss0, false);
    const QString piegKol = kolonna(piegadatajaSufikss0, true);
    QString artikuls = artikuls0;
    if (artikuls.isEmpty() && !piegadatajaKods.isEmpty()) artikuls = piegadatajaKods;
    if (!artikuls.isEmpty()) {
        db::Query q(
            c, QStringLiteral("SELECT FIRST 1 ISN, ARTIKULS FROM N_KLPREC WHERE ARTIKULS = :A25 OR "
                              "ARTIKULS2 = :A25 OR ARTIKULS3 = :A25 OR ARTIKULS4 = :A25 OR ARTIKULS5 = "
                              ":A25 OR ARTIKULS6 = :A25 OR ARTIKULS7 = :A OR ARTIKULI_N CONTAINING :AN"));
        // The first six columns are compared with the first 25 characters, ARTIKULS7 with the
        // whole article. ARTIKULI_N is searched with bars around the article, so "A1" is not found
        // inside "|A12|".
        q.setParam(u"A25", artikuls.left(25));
        q.setParam(u"A", artikuls);
        q.setParam(u"AN", QStringLiteral("|") + artikuls + QStringLiteral("|"));
        q.open();
        if (!q.eof()) return q.field(u"ARTIKULS").asString();
    }
    auto pecKolonnas = [&](const QString& kol, const QString& kods, QString& rez) {
        // An empty code is not searched for, since it would match a product whose column is empty.
        // rez is set only when the answer is true.
        if (kods.isEmpty()) return false;
        db::Query q(c, QStringLiteral("SELECT FIRST 1 ISN, ARTIKULS FROM N_KLPREC WHERE %1 = :K").arg(kol));
        q.setParam(u"K", kods.left(25));
        q.open();
        if (q.eof()) return false;
        rez = q.field(u"ARTIKULS").asString();
        return true;
    };
    QString rez;
    if (pecKolonnas(pircejaKol, pircejaKods, rez)) return rez;
    if (pecKolonnas(piegKol, piegadatajaKods, rez)) return rez;
    // A rate that is empty or not a number leaves this without a value, and the new product gets
    // noklusetaLikme; a readable 0 is kept as 0.
    const std::optional<double> likme = core::parseNumber(pvnLikme.trimmed());
    // Stands before the branch, so the right is asked whether the set inserter or the plain INSERT
    // adds the product.
    PrasitTiesibas(l, RakstitajaVeids::Preces, Darbiba::Jauns);
    if (const PrecesIevietosana& ievietot = vaicPrecesIevietosana()) {
        ievietot(c, {artikuls, pircejaKods, piegadatajaKods.left(25), nosaukums, mervieniba,
                     likme ? *likme : noklusetaLikme});
        return piegadatajaKods.isEmpty() ? artikuls : piegadatajaKods.left(25);
    }
    vaicIevietot(
        c,
        QStringLiteral("INSERT INTO N_KLPREC (ARTIKULS, ARTIKULS2, ARTIKULS6, GNOS, MERVIENIBA, NODOKLIS, "
                       "ISPRGRUPA) VALUES (:ARTIKULS, :ARTIKULS2, :ARTIKULS6, :GNOS, :MERVIENIBA, "
                       ":NODOKLIS, 1)"),
        {{"ARTIKULS", artikuls},
         {"ARTIKULS2", pircejaKods},
         {"ARTIKULS6", piegadatajaKods.left(25)},
         {"GNOS", nosaukums},
         {"MERVIENIBA", mervieniba},
         {"NODOKLIS", likme ? *likme : noklusetaLikme}});
    return piegadatajaKods.isEmpty() ? artikuls : piegadatajaKods.left(25);
}

// Lists the other clients and units that share a code, leaving out the client and unit given. The
// answer is false, with the list empty, when the code is empty or nobody else has it.
bool KlientuStrukturvSaraksts(db::Connection& c, int klients, int strukturvieniba, const QString& kods,
                              QString& saraksts) {
    saraksts.clear();
    if (kods.isEmpty()) return false;
    db::Query q(
        c, QStringLiteral("SELECT ISN, GNOS AS KLIENTS, CAST(' ' AS VARCHAR(250)) AS STRUKTURV FROM N_KLIENT "
                          "WHERE IDKODS = :KODS AND ISN <> :KL "
                          "UNION ALL "
                          "SELECT S.ISN, K.GNOS, S.GNOS FROM N_KL_STRV S LEFT JOIN N_KLIENT K ON K.ISN = "
                          "S.ISKLIENT WHERE S.KODS = :KODS AND S.ISN <> :STRV"));
    q.setParam(u"KODS", kods);
    q.setParam(u"KL", klients);
    q.setParam(u"STRV", strukturvieniba);
    q.open();
    if (q.eof() || q.field(u"ISN").asInt() < 1) return false;
    int n = 0;
    for (; !q.eof(); q.next()) {
        // One line a row, as client-unit; a row from the client table has only a blank after the
        // dash.
        saraksts += q.field(u"KLIENTS").asString() + QLatin1Char('-') + q.field(u"STRUKTURV").asString() +
                    QLatin1Char('\n');
        // The 21st row is the last one listed, and the closing line follows it.
        if (++n == 21) {
            saraksts += QStringLiteral(" un citi ...\n");
            break;
        }
    }
    return true;
}

// Returns the one shared set by reference: the senders assigned through it are those
// KlientaFTPParametri calls.
DokumentuApmaina& DokumentuApmainasSutitaji() {
    static DokumentuApmaina s;
    return s;
}

// Sends a document by the exchange format of its client: 1 goes to dravex, 3 to edisoft together
// with the client's folder. Another format, or a sender that is not set, sends nothing and reports
// nothing.
void KlientaFTPParametri(db::Connection& c, int pavadzime) {
    db::Query q(c, QStringLiteral(
                       "SELECT K.FTP_TIPS, K.FTP_TODIR FROM N_KLIENT K JOIN O_PAVOUT P ON P.ISKLIENT = K.ISN "
                       "WHERE P.ISN = :ISN AND K.FTP_TIPS > 0"));
    q.setParam(u"ISN", pavadzime);
    q.open();
    // No row means the document is missing or its client has no format above 0; format 0 matches
    // no sender below.
    const int formats = q.eof() ? 0 : q.field(u"FTP_TIPS").asInt();
    const QString mape = q.eof() ? QString() : q.field(u"FTP_TODIR").asString();
    // The values are already copied out, so the query is closed before a sender starts its own
    // work.
    q.close();
    auto& s = DokumentuApmainasSutitaji();
    if (formats == 1 && s.dravex)
        s.dravex(pavadzime);
    else if (formats == 3 && s.edisoft)
        s.edisoft(pavadzime, mape);
}
