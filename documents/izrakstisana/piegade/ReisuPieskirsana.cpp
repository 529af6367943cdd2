/*
 * Builds the query that lists the waybills of a period and moves chosen ones to another vehicle.
 * The list marks each row with FLAG, and MainitReisu uses that mark to decide which table the
 * row's ISN belongs to. The conditions used for the list are returned with the SQL, so a later
 * report can repeat them.
 */
#include "documents/izrakstisana/piegade/ReisuPieskirsana.h"
#include "common/atlase/AtlasesNosacijumi.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "documents/izrakstisana/piegade/ReisuAtskaites.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "sesija/Operacijas.h"

namespace {

// An empty condition gives no text at all, because a bare " AND " would break the SQL. `prefikss`
// must be the one later passed to params(), or the placeholders and the values won't match.
QString un(const db::Condition& n, const db::ColumnList& k, const QString& prefikss) {
    return n.isEmpty() ? QString() : QStringLiteral(" AND ") + n.sql(k, prefikss);
}

void pievienot(db::Params& p, const db::Params& no) {
    for (const auto& [vards, v] : no.items())
        p.set(vards, v);
}

} // namespace

ReisuSaraksts ReisuSarakstaVaicajums(const QDate& no, const QDate& lidz, const TAtlasesRezultati* a,
                                     const db::Condition& ieprParvWhere) {
    ReisuSaraksts r;
    if (a) {
        r.pavadzWhere.add(a->NodalaPavoutWhere)
            .add(a->KlientsPavoutWhere)
            .add(a->KlGrupaWhere)
            .add(a->AgentsPavoutWhere)
            .add(a->MasinaPavoutWhere);
    }
    r.sql = QStringLiteral(
        "SELECT N_KLIENT.GNOS AS KLIENTS, N_AGENTS.GNOS AS AGENTS, O_PAVOUT.NR_PAVADZ, O_PAVOUT.DATUMS, "
        "O_PAVOUT.KOPSUMMA, N_MASINA.GNOS AS MASINA, O_PAVOUT.ISN, 1 AS FLAG FROM O_PAVOUT "
        "JOIN N_KLIENT ON N_KLIENT.ISN = O_PAVOUT.ISKLIENT JOIN N_MASINA ON N_MASINA.ISN = "
        "O_PAVOUT.ISMASINA JOIN N_AGENTS ON N_AGENTS.ISN = O_PAVOUT.ISAGENTS "
        "WHERE O_PAVOUT.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ");
    r.sql += un(r.pavadzWhere, ReisuPavadzKolonnas(), QStringLiteral("PAV"));
    r.params.set(QStringLiteral("DAT_NO"), no);
    r.params.set(QStringLiteral("DAT_LIDZ"), lidz);
    pievienot(r.params, r.pavadzWhere.params(QStringLiteral("PAV")));
    // Without a selection, or with only a department or vehicle chosen, transfers stay in; one
    // client, client group or agent condition is enough to drop them.
    r.arParvietojumiem = !a || (a->KlientsPavoutWhere.isEmpty() && a->KlGrupaWhere.isEmpty() &&
                                a->AgentsPavoutWhere.isEmpty());
    r.parvWhere = ieprParvWhere;
    if (r.arParvietojumiem) {
        r.parvWhere = {};
        if (a) r.parvWhere.add(a->NodalaUzWhere).add(a->MasinaParpavWhere);
        // UNION ALL matches columns by position, so these must keep the order and number of the
        // first SELECT; a blank stands in for the agent. The period placeholders are shared by
        // both halves, while the PAV and PARV prefixes keep the conditions' own parameters apart.
        r.sql += QStringLiteral(
            " UNION ALL SELECT N_DEPART.GNOS, CAST(' ' AS VARCHAR(60)), O_PARPAV.NR_PAVADZ, "
            "O_PARPAV.DATUMS, O_PARPAV.KOPSUMMA, N_MASINA.GNOS, O_PARPAV.ISN, 2 FROM O_PARPAV "
            "JOIN N_DEPART ON N_DEPART.ISN = O_PARPAV.ISNODALAUZ JOIN N_MASINA ON N_MASINA.ISN = "
            "O_PARPAV.ISMASINA WHERE O_PARPAV.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ");
        r.sql += un(r.parvWhere, ReisuParvKolonnas(), QStringLiteral("PARV"));
        pievienot(r.params, r.parvWhere.params(QStringLiteral("PARV")));
    }
    // Sorted by position: column 3 is NR_PAVADZ and column 5 is KOPSUMMA. Adding a column before
    // them changes the sort.
    r.sql += QStringLiteral(" ORDER BY 3, 5");
    return r;
}

void MainitReisu(db::Connection& c, TMainFormDati& sesija, const std::vector<ReisaDokuments>& dokumenti,
                 qint64 masina) {
    // The right is asked for before the save opens, so a refusal comes before anything is written.
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Izrakstisana, Darbiba::Labot);
    db::SaveScope save(c);
    db::Query pav(c, QStringLiteral("UPDATE O_PAVOUT SET ISMASINA = :M WHERE ISN = :ISN"));
    db::Query parv(c, QStringLiteral("UPDATE O_PARPAV SET ISMASINA = :M WHERE ISN = :ISN"));
    for (const ReisaDokuments& d : dokumenti) {
        // Any flag other than 1 counts as a transfer. The log row and the UPDATE both follow this
        // one choice, so they name the same table.
        const bool parvietojums = d.flag != 1;
        InsertOperacijaIB(sesija, QStringLiteral("L"), d.numurs,
                          parvietojums ? QStringLiteral("O_PARPAV") : QStringLiteral("O_PAVOUT"), d.datums,
                          int(d.isn), QStringLiteral("ISMASINA MAINA"));
        db::Query& q = parvietojums ? parv : pav;
        q.setParam(u"M", masina).setParam(u"ISN", d.isn);
        q.exec();
    }
    // Reached only when every log row and UPDATE went through; an exception in the loop skips it.
    save.commit();
}
