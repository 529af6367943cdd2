/*
 * Turns what the user marked in a tree or a grid into SQL conditions and a short text naming the
 * choice. KokaAtlase and RezgaAtlase build an AtlasesIzvele of keys, text and, for a grid, a
 * reversed flag; AtlasesNosacijums makes one column's condition from it. The TAtlasesRezultati
 * methods apply one choice to each column name under which the queries may need it, replacing the
 * earlier conditions of that kind. The user's own departments must be set before the department
 * choice is applied, since an empty choice falls back on them.
 */
#include "common/atlase/AtlasesNosacijumi.h"
#include "platform/db/Sql.h"

namespace {

constexpr int atlasesTekstaGarums = 250;

// Blanks and control characters off both ends.
QString atlasesApgriezt(const QString& s) {
    // Trims by code, so anything up to 0x20 goes, tabs and line ends included. A string of nothing
    // but such characters lets a reach b and comes back empty.
    qsizetype a = 0, b = s.size();
    while (a < b && s.at(a).unicode() <= 0x20)
        ++a;
    while (b > a && s.at(b - 1).unicode() <= 0x20)
        --b;
    return s.mid(a, b - a);
}

std::vector<db::Value> atlasesVertibas(const std::vector<qint64>& atslegas) {
    std::vector<db::Value> v;
    v.reserve(atslegas.size());
    for (qint64 k : atslegas)
        v.emplace_back(k);
    return v;
}

} // namespace

// Only the text is cut to the length limit; every marked key is kept, so the condition covers rows
// whose names no longer fit in the text.
AtlasesIzvele KokaAtlase(const std::vector<AtlasesRinda>& iezimetie) {
    AtlasesIzvele iz;
    QStringList vardi;
    for (const AtlasesRinda& r : iezimetie) {
        iz.atslegas.push_back(r.isn);
        vardi << atlasesApgriezt(r.gnos);
    }
    iz.teksts = vardi.join(QLatin1Char(',')).left(atlasesTekstaGarums);
    return iz;
}

AtlasesIzvele RezgaAtlase(const std::vector<AtlasesRinda>& rindas, const std::vector<int>& iezimetas,
                          bool bezVisiem, bool tikaiIezimetie) {
    AtlasesIzvele iz;
    const qsizetype n = qsizetype(rindas.size());
    const qsizetype m = qsizetype(iezimetas.size());
    // Marking every row gives the text alone and no keys. An empty grid also ends here unless
    // bezVisiem is set, because 0 marked equals 0 rows and tikaiIezimetie counts only when
    // something is marked.
    if (m == n && !bezVisiem && !(tikaiIezimetie && m > 0)) {
        iz.teksts = QStringLiteral("Atlasīti visi");
        return iz;
    }
    QString teksts;
    // When more than half is marked, the shorter list of unmarked rows is kept and the choice is
    // reversed: 7 of 10 marked gives 3 keys to exclude. All rows marked must not come here, as no
    // keys would be left; with bezVisiem 5 of 5 therefore lists all five below.
    if (!tikaiIezimetie && m > n / 2 && m >= 2 && m < n) {
        std::vector<bool> iezimeta(size_t(n), false);
        for (int i : iezimetas)
            if (i >= 0 && i < n) iezimeta[size_t(i)] = true;
        iz.reverss = true;
        teksts = QStringLiteral("Nav :");
        // Walks the rows in grid order. Each name brings its own comma, so leaving out A and B
        // reads "Nav :,A,B".
        for (qsizetype i = 0; i < n; ++i)
            if (!iezimeta[size_t(i)]) {
                iz.atslegas.push_back(rindas[size_t(i)].isn);
                teksts += QLatin1Char(',') + atlasesApgriezt(rindas[size_t(i)].gnos);
            }
    } else {
        QStringList vardi;
        for (int i : iezimetas) {
            // An index outside the rows is skipped, yet it was counted in m when the branch was
            // chosen. Keys and names follow the order of the marks, not of the grid.
            if (i < 0 || i >= n) continue;
            iz.atslegas.push_back(rindas[size_t(i)].isn);
            vardi << atlasesApgriezt(rindas[size_t(i)].gnos);
        }
        teksts = vardi.join(QLatin1Char(','));
    }
    iz.teksts = teksts.left(atlasesTekstaGarums);
    return iz;
}

db::Condition AtlasesNosacijums(const QString& kolonna, const AtlasesIzvele& izvele) {
    db::Condition c;
    // An empty choice adds nothing to the condition, so choosing all rows and choosing none lead
    // to the same condition.
    if (izvele.tukss()) return c;
    // The reversed flag is tested before the key count, so a single excluded key still becomes
    // NotIn and not Equal.
    if (izvele.reverss)
        c.add(kolonna, db::Op::NotIn, atlasesVertibas(izvele.atslegas));
    else if (izvele.atslegas.size() == 1)
        c.add(kolonna, db::Op::Equal, {db::Value(izvele.atslegas.front())});
    else
        c.add(kolonna, db::Op::In, atlasesVertibas(izvele.atslegas));
    return c;
}

void TAtlasesRezultati::IestatitLietotajaNodalas(const QString& lietotajaNodalas) {
    LietotajaNodalas = db::parseKeyList(lietotajaNodalas);
    // An empty list returns before the department conditions are touched, so they stay as they
    // were.
    if (LietotajaNodalas.empty()) return;
    AtlasesIzvele iz;
    iz.atslegas = LietotajaNodalas;
    nodaluLauki(iz);
}

// Both the user's departments and the tree choice pass through here, so a department column added
// here follows both. ISNODALANO and ISNODALAUZ are the two sides of a transfer, and each gets its
// own condition from the same keys.
void TAtlasesRezultati::nodaluLauki(const AtlasesIzvele& iz) {
    NodalaWhere = AtlasesNosacijums(QStringLiteral("ISNODALA"), iz);
    NodalaIsnWhere = AtlasesNosacijums(QStringLiteral("ISN"), iz);
    NodalaPavoutWhere = AtlasesNosacijums(QStringLiteral("O_PAVOUT.ISNODALA"), iz);
    NodalaPavadzWhere = AtlasesNosacijums(QStringLiteral("O_PAVADZ.ISNODALA"), iz);
    NodalaNoWhere = AtlasesNosacijums(QStringLiteral("ISNODALANO"), iz);
    NodalaUzWhere = AtlasesNosacijums(QStringLiteral("ISNODALAUZ"), iz);
    NodalaApmaksWhere = AtlasesNosacijums(QStringLiteral("O_APMAKS.ISNODALA"), iz);
    NodalaAtgpavWhere = AtlasesNosacijums(QStringLiteral("O_ATGPAV.ISNODALA"), iz);
    NodalaTekatlikWhere = AtlasesNosacijums(QStringLiteral("O_TEKATLIK.ISNODALA"), iz);
}

void TAtlasesRezultati::NodaluNosacijumi(const AtlasesIzvele& koks) {
    NodaluTeksts = koks.teksts;
    NodaluIsn = koks.atslegas;
    NodaluSkaits = int(koks.atslegas.size());
    // The fallback changes the conditions only. With user departments 3 and 7 and nothing chosen
    // in the tree, the queries are limited to 3 and 7 while NodaluSkaits is 0 and NodaluIsn is
    // empty.
    if (koks.tukss() && !LietotajaNodalas.empty()) {
        AtlasesIzvele lietotaja;
        lietotaja.atslegas = LietotajaNodalas;
        nodaluLauki(lietotaja);
    } else {
        nodaluLauki(koks);
    }
}

void TAtlasesRezultati::PrGrupuNosacijumi(const AtlasesIzvele& koks) {
    PrGrupaWhere = AtlasesNosacijums(QStringLiteral("ISPRGRUPA"), koks);
    PrGrupaIsnWhere = AtlasesNosacijums(QStringLiteral("ISN"), koks);
    PrGrupuTeksts = koks.teksts;
}

// The three groups sit in separate columns, so setting one leaves the conditions and texts of the
// other two alone. A number outside 1 to 3 changes nothing.
void TAtlasesRezultati::PapGrupuNosacijumi(int grupa, const AtlasesIzvele& izvele) {
    switch (grupa) {
    case 1:
        PapGrupa1Where = AtlasesNosacijums(QStringLiteral("N_KLPREC.ISPAPILDGRUP1"), izvele);
        PapGrupu1Teksts = izvele.teksts;
        break;
    case 2:
        PapGrupa2Where = AtlasesNosacijums(QStringLiteral("N_KLPREC.ISPAPILDGRUP2"), izvele);
        PapGrupu2Teksts = izvele.teksts;
        break;
    case 3:
        PapGrupa3Where = AtlasesNosacijums(QStringLiteral("N_KLPREC.ISPAPILDGRUP3"), izvele);
        PapGrupu3Teksts = izvele.teksts;
        break;
    default:
        break;
    }
}

// The grid choice may be reversed, and then all five conditions exclude the keys. The columns with
// a table name are for queries where a bare ISKLIENT or ISN could belong to more than one table.
void TAtlasesRezultati::KlientuNosacijumi(const AtlasesIzvele& rezgis) {
    KlientsWhere = AtlasesNosacijums(QStringLiteral("ISKLIENT"), rezgis);
    KlientsPrWhere = AtlasesNosacijums(QStringLiteral("ISPRKLIENT"), rezgis);
    KlientsIsnWhere = AtlasesNosacijums(QStringLiteral("N_KLIENT.ISN"), rezgis);
    KlientsPavoutWhere = AtlasesNosacijums(QStringLiteral("O_PAVOUT.ISKLIENT"), rezgis);
    KlientsAtgpavWhere = AtlasesNosacijums(QStringLiteral("O_ATGPAV.ISKLIENT"), rezgis);
    KlientuTeksts = rezgis.teksts;
}

void TAtlasesRezultati::StrukturvienibuNosacijumi(const AtlasesIzvele& rezgis) {
    KlStrvWhere = AtlasesNosacijums(QStringLiteral("ISKLSTRV"), rezgis);
    KlStrvTeksts = rezgis.teksts;
}

void TAtlasesRezultati::PrecuNosacijumi(const AtlasesIzvele& rezgis) {
    PreceIsnWhere = AtlasesNosacijums(QStringLiteral("N_KLPREC.ISN"), rezgis);
    PreceWhere = AtlasesNosacijums(QStringLiteral("ISPRECE"), rezgis);
    PrecuTeksts = rezgis.teksts;
}

void TAtlasesRezultati::KlGrupuNosacijumi(const AtlasesIzvele& rezgis) {
    KlGrupaWhere = AtlasesNosacijums(QStringLiteral("ISKLGRUPA"), rezgis);
    KlGrupuTeksts = rezgis.teksts;
}

void TAtlasesRezultati::KlPapGrupuNosacijumi(const AtlasesIzvele& rezgis) {
    KlPapGrupaWhere = AtlasesNosacijums(QStringLiteral("ISPAPGRUP1"), rezgis);
    KlPapGrupuTeksts = rezgis.teksts;
}

// The agent column is not named alike everywhere: N_KLIENT has ISKLAGENTS and O_PRCOUT, the sales
// lines, has ISPRECAGENTS, so the name cannot be formed by putting a table before ISAGENTS.
void TAtlasesRezultati::AgentuNosacijumi(const AtlasesIzvele& koks) {
    AgentsWhere = AtlasesNosacijums(QStringLiteral("ISAGENTS"), koks);
    AgentsPavoutWhere = AtlasesNosacijums(QStringLiteral("O_PAVOUT.ISAGENTS"), koks);
    AgentsAtgpavWhere = AtlasesNosacijums(QStringLiteral("O_ATGPAV.ISAGENTS"), koks);
    AgentsApmaksWhere = AtlasesNosacijums(QStringLiteral("O_APMAKS.ISAGENTS"), koks);
    AgentsKlientsWhere = AtlasesNosacijums(QStringLiteral("N_KLIENT.ISKLAGENTS"), koks);
    AgentsPrcoutWhere = AtlasesNosacijums(QStringLiteral("O_PRCOUT.ISPRECAGENTS"), koks);
    AgentsPavadzWhere = AtlasesNosacijums(QStringLiteral("O_PAVADZ.ISAGENTS"), koks);
    AgentsPaspavWhere = AtlasesNosacijums(QStringLiteral("O_PASPAV.ISAGENTS"), koks);
    AgentsProcWhere = AtlasesNosacijums(QStringLiteral("MY_PROC.ISAGENTS"), koks);
    AgentuTeksts = koks.teksts;
}

void TAtlasesRezultati::TikluNosacijumi(const AtlasesIzvele& koks) {
    TiklsKlientsWhere = AtlasesNosacijums(QStringLiteral("N_KLIENT.ISTIKLS"), koks);
    TiklsStrvWhere = AtlasesNosacijums(QStringLiteral("N_KL_STRV.ISTIKLS"), koks);
    TikluTeksts = koks.teksts;
}

// One choice of keys limits both sales documents (O_PAVOUT) and transfers (O_PARPAV).
void TAtlasesRezultati::MasinuNosacijumi(const AtlasesIzvele& rezgis) {
    MasinaPavoutWhere = AtlasesNosacijums(QStringLiteral("O_PAVOUT.ISMASINA"), rezgis);
    MasinaParpavWhere = AtlasesNosacijums(QStringLiteral("O_PARPAV.ISMASINA"), rezgis);
    MasinuTeksts = rezgis.teksts;
}
