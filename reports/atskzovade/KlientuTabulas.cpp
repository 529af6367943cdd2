/*
 * Works out which clients go into each part of the goods × clients table, and supplies the list of
 * structural units to choose from. Each query is put together the same way: a column list, the
 * common joins and period from Pamats, the selection, the approval, then grouping and order.
 * KlientuTabulasDalas runs them: kinds 7, 8 and 12 first list the agents and then walk the clients
 * of each agent, while 10 and 15 walk the clients once. A text and the condition bound to it must
 * come from the same selection, or the parameters will not fit.
 */
#include "reports/atskzovade/KlientuTabulas.h"

#include "common/data/Atlase.h"
#include "platform/db/Query.h"

#include <QDateTime>
#include <QTime>

namespace {

bool arAdresem(int veids) {
    return veids == 8 || veids == 12;
}

// Translates the column names used in the conditions into columns of the joined tables. Names that
// already carry their table map to themselves, so a condition may come in either shape.
db::ColumnList Kolonnas() {
    db::ColumnList k;
    k.add(QStringLiteral("O_PAVOUT.ISNODALA"), QStringLiteral("O_PAVOUT.ISNODALA"))
        .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("ISPRECE"), QStringLiteral("O_PRCOUT.ISPRECE"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP1"), QStringLiteral("N_KLPREC.ISPAPILDGRUP1"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP2"), QStringLiteral("N_KLPREC.ISPAPILDGRUP2"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP3"), QStringLiteral("N_KLPREC.ISPAPILDGRUP3"))
        .add(QStringLiteral("ISKLIENT"), QStringLiteral("O_PAVOUT.ISKLIENT"))
        .add(QStringLiteral("O_PAVOUT.ISAGENTS"), QStringLiteral("O_PAVOUT.ISAGENTS"))
        .add(QStringLiteral("O_PAVOUT.ISKLSTRV"), QStringLiteral("O_PAVOUT.ISKLSTRV"));
    return k;
}

// The tables, joins and period of every query here, then the selection and the approval.
QString Pamats(bool strukturv, bool agenti) {
    return QStringLiteral(
               " FROM O_PRCOUT JOIN O_PAVOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN JOIN N_KLPREC ON "
               "O_PRCOUT.ISPRECE = N_KLPREC.ISN JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = N_KLIENT.ISN JOIN "
               "N_PRGRUP ON N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN") +
           (strukturv ? QStringLiteral(" JOIN N_KL_STRV ON O_PAVOUT.ISKLSTRV = N_KL_STRV.ISN") : QString()) +
           // a waybill whose agent has no row is still sold: its agent gets a part, as the form counts it
           (agenti ? QStringLiteral(" LEFT JOIN N_AGENTS ON N_AGENTS.ISN = O_PAVOUT.ISAGENTS") : QString()) +
           QStringLiteral(" WHERE O_PAVOUT.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ");
}

// NULL is tested apart because a comparison of NULL with 'T' is not true in SQL, and such rows
// would be lost. Any value other than 1 and 2 adds no term and takes all waybills.
QString Apstiprinasana(int a) {
    // approved: every flag other than 'T', an empty one included, as the form counts them
    if (a == 1) return QStringLiteral(" AND (O_PAVOUT.NELEGALIZ IS NULL OR O_PAVOUT.NELEGALIZ <> 'T')");
    if (a == 2) return QStringLiteral(" AND O_PAVOUT.NELEGALIZ = 'T'");
    return {};
}

// The beginning must already hold a WHERE, since both the selection and the approval are joined
// with AND; grouping and order can only follow them. An empty selection adds nothing, so no stray
// AND is left.
QString Teksts(const QString& sakums, const QString& beigas, const KlientuTabulasAtlase& a,
               const db::Condition& atlase) {
    return sakums + (atlase.isEmpty() ? QString() : QStringLiteral(" AND ") + atlase.sql(Kolonnas())) +
           Apstiprinasana(a.apstiprinasana) + beigas;
}

// Opens a query over the selection (with the agent or unit terms) with the period bound.
void Atvert(db::Query& q, const QString& teksts, const KlientuTabulasAtlase& a, const db::Condition& atlase) {
    // The condition must be the one the text was made from, because its parameters are bound by
    // it. Both ends of the period are bound as midnight of their day.
    q.setSql(teksts);
    atlase.bind(q);
    q.setParam(u"DAT_NO", QDateTime(a.no, QTime(0, 0)));
    q.setParam(u"DAT_LIDZ", QDateTime(a.lidz, QTime(0, 0)));
    q.open();
}

// Leaves a.agenti out: the agents' list adds it in AgentuAtlase, and the client lists are narrowed
// to one agent at a time instead.
db::Condition Atlase(const KlientuTabulasAtlase& a) {
    return VeidotAtlasesWhere(
        {a.grupas, a.nodalas, a.preces, a.klGrupas, a.papild3, a.papild2, a.papild1, a.klienti});
}

// The address as the form gets it, or the message that refuses it (empty when it is taken).
QString AdresesKluda(int veids, const QString& klients, const QString& adrese) {
    const QString kur = veids == 10
                            ? QStringLiteral(" adresē")
                            : QStringLiteral(" struktūrvienības adresē ") + adrese + QStringLiteral(" ir");
    const QString ir = veids == 10 ? QStringLiteral(" ir") : QString();
    // The pair is tested before the single apostrophe, because an address with two in a row also
    // contains one and would get the less exact message.
    if (adrese.contains(QStringLiteral("''")))
        return QStringLiteral("Klientam ") + klients + kur + ir +
               QStringLiteral(" divi apastrofi(''), lūdzu izlabot !!!");
    if (adrese.contains(QLatin1Char('\'')))
        return QStringLiteral("Klientam ") + klients + kur + ir +
               QStringLiteral(" apastrofs('), lūdzu izlabot !!!");
    if (adrese.contains(QLatin1Char(':')))
        return QStringLiteral("Klientam ") + klients + kur + ir +
               QStringLiteral(" simbols (:), lūdzu izlabot !!!");
    return {};
}

// The walk reads columns by position, so all three shapes keep the client's key at 0, the name at
// 1 and the split at 2: the unit's key, the address, or a blank when there is no split. Grouping
// gives one row per client and split value, so a client with two addresses fills two columns of
// the table. The numbers in ORDER BY count from 1, with the key last to settle equal names.
QString KlientuSaraksts(int veids, const KlientuTabulasAtlase& a, const db::Condition& atlase) {
    const bool strukturv = veids == 15;
    const QString saraksts =
        strukturv ? QStringLiteral(
                        "SELECT N_KLIENT.ISN, N_KLIENT.GNOS, O_PAVOUT.ISKLSTRV ADRESEFREE, N_KL_STRV.GNOS "
                        "STRUTURV")
        : arAdresem(veids)
            ? QStringLiteral("SELECT N_KLIENT.ISN, N_KLIENT.GNOS, O_PAVOUT.ADRESEFREE")
            : QStringLiteral("SELECT N_KLIENT.ISN, N_KLIENT.GNOS, CAST(' ' AS VARCHAR(250)) ADRESEFREE");
    const QString grupesana =
        strukturv ? QStringLiteral(" GROUP BY N_KLIENT.ISN, N_KLIENT.GNOS, O_PAVOUT.ISKLSTRV, N_KL_STRV.GNOS "
                                   "ORDER BY 2, 4, 1")
        : arAdresem(veids)
            ? QStringLiteral(" GROUP BY N_KLIENT.ISN, N_KLIENT.GNOS, O_PAVOUT.ADRESEFREE ORDER BY 2, 3, 1")
            : QStringLiteral(" GROUP BY N_KLIENT.ISN, N_KLIENT.GNOS ORDER BY 2, 1");

    return Teksts(saraksts + Pamats(strukturv, false), grupesana, a, atlase);
}

db::Condition AgentuAtlase(const KlientuTabulasAtlase& a) {
    db::Condition c = Atlase(a);
    c.add(a.agenti);
    return c;
}

QString AgentuSaraksts(const KlientuTabulasAtlase& a) {
    return Teksts(QStringLiteral("SELECT N_AGENTS.GNOS, O_PAVOUT.ISAGENTS") + Pamats(false, true),
                  QStringLiteral(" GROUP BY N_AGENTS.GNOS, O_PAVOUT.ISAGENTS ORDER BY 1"), a,
                  AgentuAtlase(a));
}

// The unit term of kind 15 and the agent's of the kinds split by agent.
db::Condition KlientuAtlase(int veids, const KlientuTabulasAtlase& a, qint64 agents,
                            const std::vector<qint64>& strukturvienibas) {
    db::Condition atlase = Atlase(a);
    // The agent's term is added for the kinds split by agent even when the key is 0; the other
    // kinds ignore the argument.
    if (KlientuTabulaPaAgentiem(veids))
        atlase.add(QStringLiteral("O_PAVOUT.ISAGENTS"), db::Op::Equal, {agents});
    // An empty list means no limit, so the term is left out altogether.
    if (veids == 15 && !strukturvienibas.empty()) {
        std::vector<db::Value> k;
        for (qint64 s : strukturvienibas)
            k.emplace_back(s);
        atlase.add(QStringLiteral("O_PAVOUT.ISKLSTRV"), db::Op::In, k);
    }
    return atlase;
}

} // namespace

// Returns the texts without running them. Agent 1 and unit 1 only fill the places, so that the
// terms for the agent and the unit appear in the SQL.
QStringList KlientuTabulasVaicajumi(int veids, const KlientuTabulasAtlase& a) {
    QStringList r{KlientuSaraksts(veids, a, KlientuAtlase(veids, a, 1, {1}))};
    if (KlientuTabulaPaAgentiem(veids)) r << AgentuSaraksts(a);
    return r;
}

bool KlientuTabulasVeids(int veids) {
    return veids == 7 || veids == 8 || veids == 10 || veids == 12 || veids == 15;
}

bool KlientuTabulaPaAgentiem(int veids) {
    return veids == 7 || veids == 8 || veids == 12;
}

// Parts come out in the order of the agents and, within an agent, of the client list. An unknown
// kind gives no parts. zinot may be empty; refused addresses are then skipped without a message.
std::vector<KlientuTabulasDala> KlientuTabulasDalas(db::Connection& c, int veids,
                                                    const KlientuTabulasAtlase& a,
                                                    const std::vector<qint64>& strukturvienibas,
                                                    const std::function<void(const QString&)>& zinot) {
    std::vector<KlientuTabulasDala> dalas;
    if (!KlientuTabulasVeids(veids)) return dalas;
    const bool strukturv = veids == 15;
    const auto staigat = [&](qint64 agents, const QString& vards) {
        const db::Condition atlase = KlientuAtlase(veids, a, agents, strukturvienibas);
        db::Query q(c);
        Atvert(q, KlientuSaraksts(veids, a, atlase), a, atlase);
        KlientuTabulasDala dala;
        dala.agents = agents;
        dala.agentaVards = vards;
        int skaits = 1;
        for (; !q.eof(); q.next()) {
            // skaits is the number of the column about to be filled, so a part is closed only when
            // a further row needs room. Were the limit 3, seven rows would give parts of 3, 3 and
            // 1. The agent's key and name stay in dala for the next part.
            if (skaits > KlientuTabulasKolonnas) {
                dalas.push_back(dala);
                dala.klienti.clear();
                dala.adreses.clear();
                skaits = 1;
            }
            dala.klienti << q.field(0).asInt64();
            // For units the two lists stay in step, one unit key for each client key. Addresses
            // can be fewer than clients, since a blank or refused one adds nothing, though its
            // client still takes a column.
            if (strukturv) {
                dala.adreses << q.field(2).asInt64();
            } else {
                const QString adrese = q.field(2).asString();
                if (!adrese.trimmed().isEmpty()) {
                    const QString kluda = AdresesKluda(veids, q.field(1).asString(), adrese);
                    if (kluda.isEmpty())
                        dala.adreses << adrese.trimmed();
                    else if (zinot)
                        zinot(kluda);
                }
            }
            ++skaits;
        }
        // Stores the last, partly filled part; a walk without rows adds none.
        if (!dala.klienti.isEmpty() || (!strukturv && veids != 10 && !dala.adreses.isEmpty()))
            dalas.push_back(dala);
    };

    if (!KlientuTabulaPaAgentiem(veids)) {
        // Key 0 with no name marks parts that belong to no single agent, which is also how the
        // part's caption tells them apart.
        staigat(0, {});
        return dalas;
    }
    db::Query q(c);
    Atvert(q, AgentuSaraksts(a), a, AgentuAtlase(a));
    std::vector<std::pair<qint64, QString>> agenti;
    for (; !q.eof(); q.next())
        agenti.emplace_back(q.field(1).asInt64(), q.field(0).asString().trimmed());
    // The agents are read to the end and the query closed before the walks open their own queries
    // on the same connection.
    q.close();
    for (const auto& [ag, vards] : agenti)
        staigat(ag, vards);
    return dalas;
}

// Gives the dialog a finished query with its parameters, over the same selection and joins that
// the parts of kind 15 use, so the units offered are ones with sales in the period. Grouping by
// the client's key keeps two clients of the same name on separate rows.
KlientuStrukturvAtlasesIevade KlientuTabulasStrukturvAtlase(const KlientuTabulasAtlase& a) {
    const db::Condition atlase = Atlase(a);
    KlientuStrukturvAtlasesIevade r;
    r.AtlasesSQL =
        Teksts(QStringLiteral("SELECT N_KLIENT.GNOS, O_PAVOUT.ISKLSTRV ADRESEFREE, N_KL_STRV.GNOS "
                              "STRUTURV") +
                   Pamats(true, false),
               QStringLiteral(" GROUP BY N_KLIENT.ISN, N_KLIENT.GNOS, O_PAVOUT.ISKLSTRV, N_KL_STRV.GNOS "
                              "ORDER BY 1, 3, N_KLIENT.ISN"),
               a, atlase);
    r.Parametri = atlase.params();
    r.Parametri.set(QStringLiteral("DAT_NO"), QDateTime(a.no, QTime(0, 0)));
    r.Parametri.set(QStringLiteral("DAT_LIDZ"), QDateTime(a.lidz, QTime(0, 0)));
    return r;
}

std::vector<StrukturvienibasRinda> KlientuTabulasStrukturvienibas(db::Connection& c,
                                                                  const KlientuTabulasAtlase& a) {
    // Runs the dialog's own query and turns each row into a caption, client name and unit name
    // with a space between, plus the unit's key. Fields are read by name, which works because the
    // unit's GNOS is renamed in the SELECT.
    const KlientuStrukturvAtlasesIevade v = KlientuTabulasStrukturvAtlase(a);
    db::Query q(c, v.AtlasesSQL);
    q.setParams(v.Parametri);
    q.open();
    std::vector<StrukturvienibasRinda> r;
    for (; !q.eof(); q.next())
        r.push_back({q.field(u"GNOS").asString() + QLatin1Char(' ') + q.field(u"STRUTURV").asString(),
                     q.field(u"ADRESEFREE").asInt64()});
    return r;
}
