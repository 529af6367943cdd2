/*
 * Fills the lists the pickers offer and turns picked values into query text and stored rows. The
 * readers run one query and copy its rows into plain structs, which the caller then owns. The two
 * writers ask for the user's right before they change a row and work in a partial save scope, so
 * their rows last only once the caller's own save commits. The waybill functions take table and
 * column names from PzAtlasesVeids, which also refuses a wrong kind.
 */
#include "common/atlase/IzvelesSaraksti.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/helpers/Kodesana.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"

// The ok flag tells a real 0 from text that failed to parse, for which toLongLong also returns 0.
// The set sorts the keys and merges repeats: "7, x,3,7" gives 3 and 7.
std::set<qint64> IzvelesAtslegas(const QString& saraksts) {
    std::set<qint64> r;
    for (const QString& d : saraksts.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 k = d.trimmed().toLongLong(&ok);
        if (ok) r.insert(k);
    }
    return r;
}

std::vector<AtlasesRinda> NodaluIzvelesRindas(db::Connection& c, const QString& lietotajaNodalas,
                                              bool pecKlasifVisasNod) {
    const std::set<qint64> atlautas = IzvelesAtslegas(lietotajaNodalas);
    // The text decides, not the parsed keys: a list such as "x" is not blank yet holds no key, so
    // it offers no department rather than all of them.
    const bool visas = lietotajaNodalas.trimmed().isEmpty() || pecKlasifVisasNod;
    // FLAG_3D needs its own NULL test: in SQL, NULL <> 'T' is not true, so departments without the
    // flag would drop out.
    db::Query q(c,
                QStringLiteral(
                    "SELECT GNOS, ISN FROM N_DEPART WHERE FLAG_3D <> 'T' OR FLAG_3D IS NULL ORDER BY GNOS"));
    q.open();
    std::vector<AtlasesRinda> r;
    for (; !q.eof(); q.next()) {
        const qint64 isn = q.field(1).asInt64();
        if (visas || atlautas.count(isn)) r.push_back({isn, q.field(0).asString()});
    }
    return r;
}

std::vector<AtlasesRinda> AgentuIzvelesRindas(db::Connection& c) {
    // There is no ORDER BY here, unlike in the department and goods group lists, so callers can't
    // rely on the agents' order.
    db::Query q(c, QStringLiteral("SELECT GNOS, ISN FROM N_AGENTS WHERE N_AGENTS.ISN > 1"));
    q.open();
    std::vector<AtlasesRinda> r;
    for (; !q.eof(); q.next())
        r.push_back({q.field(1).asInt64(), q.field(0).asString()});
    return r;
}

// The bars on both sides make the match exact: group 2 looks for "|2|", which "|12||40|" does not
// contain.
bool AizliegtoGrupuSarakstsSatur(const QString& saraksts, qint64 grupa) {
    return saraksts.contains(QLatin1Char('|') + QString::number(grupa) + QLatin1Char('|'));
}

QString AizliegtoGrupuSaraksts(const QString& saraksts, qint64 grupa, bool aizliegta) {
    const QString elements = QLatin1Char('|') + QString::number(grupa) + QLatin1Char('|');
    // Barring a group twice leaves the list as it was. Each element has its own two bars, so
    // taking "|12|" out of "|12||40|" leaves "|40|" whole.
    if (aizliegta) return saraksts.contains(elements) ? saraksts : saraksts + elements;
    QString r = saraksts;
    r.remove(elements);
    return r;
}

std::vector<LietotajaAizliegums> GrupasLietotaji(db::Connection& c, qint64 grupa) {
    db::Query q(c, QStringLiteral("SELECT ISN, GNOS, PRGRUPAS FROM O_USERS"));
    q.open();
    std::vector<LietotajaAizliegums> r;
    for (; !q.eof(); q.next())
        r.push_back({q.field(0).asInt64(), DekodetTekstu(q.field(1).asString()),
                     AizliegtoGrupuSarakstsSatur(q.field(2).asString(), grupa)});
    return r;
}

// The set must be complete: a user missing from aizliegtiem has the group lifted.
int SaglabatGrupasLietotajus(db::Connection& c, const Lietotajs& l, qint64 grupa,
                             const std::set<qint64>& aizliegtiem) {
    PrasitTiesibas(l, RakstitajaVeids::Lietotaji, Darbiba::Labot);
    struct Maina {
        qint64 isn;
        QString bus;
    };
    // The changes are gathered first and the reading query ends with its block, so it is gone
    // before the same table is updated.
    std::vector<Maina> mainas;
    {
        db::Query q(c, QStringLiteral("SELECT ISN, PRGRUPAS FROM O_USERS"));
        q.open();
        for (; !q.eof(); q.next()) {
            const qint64 isn = q.field(0).asInt64();
            const QString bija = q.field(1).asString();
            const QString bus = AizliegtoGrupuSaraksts(bija, grupa, aizliegtiem.count(isn) > 0);
            // With group 40 and a user not in the set, "|12||40|" becomes "|12|" and is written,
            // while "|12|" stays equal and costs no update.
            if (bus != bija) mainas.push_back({isn, bus});
        }
    }
    // The caller's own save commits; a refused row undoes only these rows.
    db::SaveScope dala(c, db::SaveScope::Part);
    db::Query u(c, QStringLiteral("UPDATE O_USERS SET PRGRUPAS = :PRGRUPAS WHERE ISN = :ISN"));
    for (const Maina& m : mainas) {
        u.setParam(u"PRGRUPAS", m.bus);
        u.setParam(u"ISN", m.isn);
        u.exec();
    }
    dala.commit();
    return int(mainas.size());
}

// Blank lines add no key, so the result can be shorter than rindas and its positions need not
// match the lines.
std::vector<qint64> SertifikatuAtslegas(db::Connection& c, const Lietotajs& l, RakstitajaVeids veids,
                                        Darbiba d, const QStringList& rindas) {
    std::vector<qint64> r;
    // The caller's own save commits; a refused row undoes only the rows added here.
    db::SaveScope dala(c, db::SaveScope::Part);
    db::Query q(c, QStringLiteral("SELECT ISN FROM N_SERTIF WHERE GNOS = :GNOS"));
    for (const QString& rinda : rindas) {
        if (rinda.trimmed().isEmpty()) continue; // no certificate without a number
        // One query object is reopened for each line. A new number repeated in rindas is found the
        // second time, as its insert came earlier in the same transaction.
        q.close();
        q.setParam(u"GNOS", rinda);
        q.open();
        qint64 isn = q.eof() ? 0 : q.field(0).asInt64();
        if (isn == 0) {
            // a number known already asks nothing; a new one is made for the document's lines
            PrasitTiesibas(l, veids, d);
            isn = db::insertReturning(
                c, QStringLiteral("INSERT INTO N_SERTIF (GNOS) VALUES (:GNOS) RETURNING ISN"),
                {{"GNOS", rinda}});
        }
        r.push_back(isn);
    }
    dala.commit();
    return r;
}

PzVeids PzAtlasesVeids(int veids) {
    static const PzVeids veidi[] = {
        {QStringLiteral("O_PAVADZ"), QStringLiteral("O_PRECE"), QStringLiteral("ISPAVADZ")},
        {QStringLiteral("O_PARPAV"), QStringLiteral("O_PARPRC"), QStringLiteral("ISPARVPAV")},
        {QStringLiteral("O_ATGPAV"), QStringLiteral("O_ATGPRC"), QStringLiteral("ISATGPAV")},
        {QStringLiteral("O_PASPAV"), QStringLiteral("O_PASPRC"), QStringLiteral("ISPASPAV")},
        {QStringLiteral("O_PAVOUT"), QStringLiteral("O_PRCOUT"), QStringLiteral("ISPAVOUT")},
    };
    // The check must come before the array access. The array's order gives veids its meaning, so a
    // new kind needs both a row at the end and a higher limit here.
    if (veids < 0 || veids > 4) throw core::Error(QStringLiteral("Nezināms pavadzīmju veids %1").arg(veids));
    return veidi[veids];
}

QString PzAtlasesVaicajums(int veids) {
    const PzVeids v = PzAtlasesVeids(veids);
    // Kind 0 is dated by DAT_SANEM; the DATUMS alias gives the picker the same column name for
    // every kind.
    if (veids == 0)
        return QStringLiteral(
            "SELECT O_PAVADZ.ISN, O_PAVADZ.DAT_SANEM DATUMS, O_PAVADZ.NR_PAVADZ, N_DEPART.GNOS NODALA, "
            "N_KLIENT.GNOS KLIENTS, O_PAVADZ.KOPSUMMA FROM O_PAVADZ, N_DEPART, N_KLIENT WHERE "
            "O_PAVADZ.ISNODALA = "
            "N_DEPART.ISN AND O_PAVADZ.ISKLIENT = N_KLIENT.ISN AND O_PAVADZ.DAT_SANEM BETWEEN :DAT_NO AND "
            ":DAT_LIDZ "
            "ORDER BY O_PAVADZ.DAT_SANEM DESCENDING, O_PAVADZ.NR_PAVADZ DESCENDING");
    // A transfer has two departments and no client, so N_DEPART is joined twice and the ISNODALAUZ
    // one is returned as KLIENTS.
    if (veids == 1)
        return QStringLiteral(
            "SELECT O_PARPAV.ISN, O_PARPAV.DATUMS DATUMS, O_PARPAV.NR_PAVADZ, N_DEPART_NO.GNOS NODALA, "
            "N_DEPART_UZ.GNOS KLIENTS, O_PARPAV.KOPSUMMA FROM O_PARPAV, N_DEPART N_DEPART_NO, N_DEPART "
            "N_DEPART_UZ "
            "WHERE O_PARPAV.ISNODALANO = N_DEPART_NO.ISN AND O_PARPAV.ISNODALAUZ = N_DEPART_UZ.ISN AND "
            "O_PARPAV.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ ORDER BY O_PARPAV.DATUMS DESCENDING, "
            "O_PARPAV.NR_PAVADZ "
            "DESCENDING");
    // arg replaces every %1 with the header table's name, so kinds 2 to 4 share one text.
    return QStringLiteral(
               "SELECT %1.ISN, %1.DATUMS DATUMS, %1.NR_PAVADZ, N_DEPART.GNOS NODALA, N_KLIENT.GNOS "
               "KLIENTS, %1.KOPSUMMA FROM %1, N_DEPART, N_KLIENT WHERE %1.ISNODALA = N_DEPART.ISN AND "
               "%1.ISKLIENT = N_KLIENT.ISN AND %1.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ ORDER BY %1.DATUMS "
               "DESCENDING, %1.NR_PAVADZ DESCENDING")
        .arg(v.galvasTabula);
}

std::vector<PzDaudzums> PzDaudzumi(db::Connection& c, int veids, const std::vector<qint64>& dokumenti) {
    std::vector<PzDaudzums> r;
    // IN needs at least one key, so an empty choice ends here, before the kind is checked.
    if (dokumenti.empty()) return r;
    const PzVeids v = PzAtlasesVeids(veids);
    db::Query q(
        c, QStringLiteral("SELECT SUM(DAUDZUMS) DAUDZUMS, ISPRECE, N_KLPREC.NEWIEPCENA FROM %1, N_KLPREC "
                          "WHERE N_KLPREC.ISN = ISPRECE AND %2 IN (%3) GROUP BY ISPRECE, NEWIEPCENA")
               .arg(v.rinduTabula, v.saitesLauks, db::keyListSql(dokumenti)));
    q.open();
    for (; !q.eof(); q.next())
        r.push_back({q.field(1).asInt64(), q.field(0).asDouble(), q.field(2).asDouble()});
    return r;
}

std::optional<double> PzKopDaudzums(db::Connection& c, int veids, const std::vector<qint64>& dokumenti) {
    // Unlike in PzDaudzumi, the kind is looked up first, so a wrong one throws even without
    // documents.
    const PzVeids v = PzAtlasesVeids(veids);
    if (dokumenti.empty() || veids == 1) return std::nullopt;
    return db::scalar<double>(
        c, QStringLiteral("SELECT SUM(DAUDZUMS) DAUDZUMS FROM %1, %2, N_KLPREC WHERE %1.%3 = "
                          "%2.ISN AND N_KLPREC.ISN = %1.ISPRECE AND %2.ISN IN (%4)")
               .arg(v.rinduTabula, v.galvasTabula, v.saitesLauks, db::keyListSql(dokumenti)));
}

std::vector<AtlasesRinda> PrGrupuIzvelesRindas(db::Connection& c) {
    db::Query q(c, QStringLiteral("SELECT GNOS, ISN FROM N_PRGRUP ORDER BY GNOS"));
    q.open();
    std::vector<AtlasesRinda> r;
    for (; !q.eof(); q.next())
        r.push_back({q.field(1).asInt64(), q.field(0).asString()});
    return r;
}
