/*
 * Turns the choices of the export window into database conditions, sets the export marks of
 * documents back to 'F', and loads and saves the window's settings in the registry. QuivoAtlaseNo
 * merges two selection results into one QuivoAtlase, whose conditions become SQL text once paired
 * with a list of column names. Clearing and logging are separate calls: ZurnaletDzestasPazimes
 * takes the table list that DzestEksportaPazimes returns after its commit. The settings reader and
 * writer share the key from QuivoAtslega and must agree on each value's name and type.
 */
#include "exchange/gramatvediba/ExpQuivoDati.h"
#include "common/data/RakstitajuTiesibas.h"

#include "common/atlase/AtlasesNosacijumi.h"
#include "common/data/LietotajaAizsardziba.h"
#include "common/data/Operacijas.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/registry/RegKey.h"

// Everything but the receiving departments comes from the first result; `uz` supplies nodalasUz
// alone. A caller with a single selection window passes the same result twice, so its sending and
// receiving departments come from that one window.
QuivoAtlase QuivoAtlaseNo(const TAtlasesRezultati& a, const TAtlasesRezultati& uz) {
    QuivoAtlase q;
    q.nodalas = a.NodalaWhere;
    q.klienti = a.KlientsWhere;
    q.klGrupas = a.KlGrupaWhere;
    q.agentiSanem = a.AgentsPavadzWhere;
    q.agentiIzrakst = a.AgentsPavoutWhere;
    q.agentiApmaks = a.AgentsApmaksWhere;
    q.agentiAtgr = a.AgentsAtgpavWhere;
    q.nodalasNo = a.NodalaNoWhere;
    q.nodalasUz = uz.NodalaUzWhere;
    return q;
}

DokumentaAtlase KlientaDokumentaAtlase(const QString& t, const db::Condition& nodalas,
                                       const db::Condition& klienti, const db::Condition& klGrupas,
                                       const db::Condition& agenti) {
    DokumentaAtlase a;
    a.nos.add(nodalas).add(klienti).add(klGrupas).add(agenti);
    // The list maps the column name a condition carries to the qualified name put in the SQL. For
    // t = "O_PAVADZ", ISNODALA becomes O_PAVADZ.ISNODALA, while the client group is read from
    // N_KLIENT. The agents' key is already qualified because each agent condition names its own
    // table.
    a.kolonnas.add(QStringLiteral("ISNODALA"), t + QStringLiteral(".ISNODALA"))
        .add(QStringLiteral("ISKLIENT"), t + QStringLiteral(".ISKLIENT"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"))
        .add(t + QStringLiteral(".ISAGENTS"), t + QStringLiteral(".ISAGENTS"));
    return a;
}

namespace {

// How to clear one document table: its name, the date column the period is compared with, and
// whether it holds transfers, which have two departments and no client among the columns used
// here.
struct Notirisana {
    const char* tabula;
    const char* datums;
    bool parvietosana;
};

// The department and client columns of a document table, qualified so a condition names that table's.
db::ColumnList Kolonnas(const Notirisana& n) {
    const QString t = QString::fromLatin1(n.tabula);
    db::ColumnList k;
    if (n.parvietosana) {
        k.add(QStringLiteral("ISNODALANO"), t + QStringLiteral(".ISNODALANO"));
        k.add(QStringLiteral("ISNODALAUZ"), t + QStringLiteral(".ISNODALAUZ"));
    } else {
        k.add(QStringLiteral("ISNODALA"), t + QStringLiteral(".ISNODALA"));
        k.add(QStringLiteral("ISKLIENT"), t + QStringLiteral(".ISKLIENT"));
    }
    return k;
}

} // namespace

QStringList DzestEksportaPazimes(db::Connection& c, const Lietotajs& l, const QDate& no, const QDate& lidz,
                                 const QuivoAtlase& a, const QuivoVeidi& v) {
    // Asked before the first UPDATE, so a refusal leaves the marks untouched. The window greys its
    // clear button by the same right.
    PrasitTiesibas(l, RakstitajaVeids::Horizon, Darbiba::Labot);
    const Notirisana veidi[] = {{"O_PAVADZ", "DAT_SANEM", false},
                                {"O_APMAKS", "APMAKS_DAT", false},
                                {"O_PARPAV", "DATUMS", true},
                                {"O_PAVOUT", "DATUMS", false},
                                {"O_ATGPAV", "DATUMS", false}};
    // Runs parallel to `veidi`: entry i says whether table i is cleared, so the two arrays must
    // keep the same order and length, as must the loop's bound of 5. A split posting marks the
    // same documents as its plain kind, hence the ORs. With only dalParv and revAtgr set, entries
    // 2 and 4 are true and the result is O_PARPAV, O_ATGPAV.
    const bool atzimeti[] = {v.sanemsana || v.dalSanem || v.revSanem, v.apmaksa, v.parvietosana || v.dalParv,
                             v.izrakstisana || v.dalIzrakst || v.revIzrakst,
                             v.atgriesana || v.dalAtgr || v.revAtgr};
    QStringList tabulas;
    db::SaveScope save(c);
    for (int i = 0; i < 5; ++i) {
        if (!atzimeti[i]) continue;
        const Notirisana& n = veidi[i];
        db::Condition nos;
        if (n.parvietosana)
            nos.add(a.nodalasNo).add(a.nodalasUz);
        else
            nos.add(a.nodalas).add(a.klienti);
        // The table and date column come from the fixed array above and go in as text; the dates
        // and choices are bound as parameters. BETWEEN includes both end dates. The text from
        // andSql and the later bind must come from the same `nos`, or the placeholders and values
        // would not match.
        db::Query q(
            c, QStringLiteral("UPDATE %1 SET QUIVO_EXPORT = 'F' WHERE %1.%2 BETWEEN :DAT_NO AND :DAT_LIDZ")
                       .arg(QLatin1String(n.tabula), QLatin1String(n.datums)) +
                   nos.andSql(Kolonnas(n)));
        q.setParam(u"DAT_NO", no);
        q.setParam(u"DAT_LIDZ", lidz);
        nos.bind(q);
        q.exec();
        tabulas << QString::fromLatin1(n.tabula);
    }
    // Reached only when each UPDATE has run, so an exception on a later table leaves the scope
    // without a commit for the earlier ones too.
    save.commit();
    return tabulas;
}

void ZurnaletDzestasPazimes(db::Connection& zurnals, const QString& lietotajs, const QStringList& tabulas,
                            const QDate& sodien) {
    // One row for each table, not for each document; an empty list writes nothing.
    for (const QString& t : tabulas)
        InsertOperacija(zurnals, lietotajs, QStringLiteral("QUIVOEXP"),
                        sodien.toString(QStringLiteral("dd.MM.yyyy")), t, sodien, 0,
                        QStringLiteral("Atcelta QUIVO eksporta pazīme"));
}

QString QuivoIestatijumi::NoklusetaHorizonAdrese() {
    // the cloud service's address with the firm's account segment, which the user replaces
    return QStringLiteral("https://horizon.visma.lv/konts/rest/");
}

QString QuivoAtslega() {
    return reg::root() + QStringLiteral("\\QuivoExp");
}

namespace {

// One group of values read in order; a flag that is missing ends the group.
class Grupa {
public:
    // Keeps a reference to the open key, so the key must outlive the group. A new Grupa starts
    // with reading switched on, which is why a missing flag in one group does not affect the next.
    explicit Grupa(reg::RegKey& r) : m_r(r) {}
    Grupa& teksts(const char* n, QString& v) {
        if (m_lasa) v = m_r.readString(QLatin1String(n));
        return *this;
    }
    Grupa& karogs(const char* n, bool& v) {
        if (!m_lasa) return *this;
        try {
            v = m_r.readBool(QLatin1String(n));
        } catch (const reg::Error&) {
            // From here on, later teksts and karogs calls in the chain do nothing. If
            // HorizonIzrakst is missing, HorizonSanem has been read, but HorizonIzrakst,
            // HorizonAtgr and HorizonKopaArApmaksam keep the caller's values.
            m_lasa = false;
        }
        return *this;
    }
    bool lasa() const { return m_lasa; }

private:
    reg::RegKey& m_r;
    bool m_lasa = true;
};

} // namespace

bool LasitQuivoIestatijumus(QuivoIestatijumi& i) {
    reg::RegKey r;
    if (!r.openKey(QuivoAtslega(), false)) return false;
    Grupa(r).teksts("QuivoDir", i.QuivoDir);
    Grupa(r).teksts("TildesJumisDir", i.TildesJumisDir);
    Grupa(r).teksts("ZalktisDir", i.ZalktisDir);
    Grupa(r)
        .teksts("ZalktisUzcen_D", i.ZalktisUzcen_D)
        .teksts("ZalktisUzcen_K", i.ZalktisUzcen_K)
        .teksts("ZalktisPardPVN_D", i.ZalktisPardPVN_D)
        .teksts("ZalktisPardPVN_K", i.ZalktisPardPVN_K);
    Grupa(r).teksts("LursoftXmlDir", i.LursoftXmlDir);
    Grupa(r)
        .teksts("TildeSummuFiltrsSumma", i.TildeSummuFiltrsSumma)
        .karogs("TildeSummuFiltrsFlag", i.TildeSummuFiltrsFlag);
    Grupa(r).teksts("TildeDimKods", i.TildeDimKods).teksts("TildeDimNos", i.TildeDimNos);
    Grupa(r).karogs("TildeBloketPec", i.TildeBloketPec);
    Grupa(r).karogs("TildeParvBezPardC", i.TildeParvBezPardC);
    {
        // Named rather than chained, so that lasa() can be asked before the payment kind is read;
        // without the flag, TildeApmVeids keeps the caller's value. With it, " 3 " gives 3 and
        // "abc" gives 0.
        Grupa g(r);
        g.karogs("TildeApmVeidsFlag", i.TildeApmVeidsFlag);
        if (g.lasa()) {
            // the key as text; one that is not a number chooses no payment kind
            bool ok = false;
            const int k = r.readString(QStringLiteral("TildeApmVeids")).trimmed().toInt(&ok);
            i.TildeApmVeids = ok ? k : 0;
        }
    }
    // kept only once set: a missing value leaves the default firm
    if (r.valueExists(QStringLiteral("TildeBezPvnRegNr")))
        i.TildeBezPvnRegNr = r.readString(QStringLiteral("TildeBezPvnRegNr")).trimmed();
    if (r.valueExists(QStringLiteral("ZalktisBezPvnRegNr")))
        i.ZalktisBezPvnRegNr = r.readString(QStringLiteral("ZalktisBezPvnRegNr")).trimmed();
    Grupa(r).karogs("SorveltXML", i.SorveltXML);
    Grupa(r).teksts("1CDir", i.Dir1C);
    {
        QString glabata;
        Grupa(r)
            .teksts("HorizonAdrese", i.HorizonAdrese)
            .teksts("HorizonUserName", i.HorizonUserName)
            .teksts("HorizonPasword", glabata);
        // The stored form is opened only after the group is read; RakstitQuivoIestatijumus applies
        // the opposite step when saving.
        i.HorizonPasword = AtklatHorizonParoli(glabata);
    }
    Grupa(r)
        .karogs("HorizonSanem", i.HorizonSanem)
        .karogs("HorizonIzrakst", i.HorizonIzrakst)
        .karogs("HorizonAtgr", i.HorizonAtgr)
        .karogs("HorizonKopaArApmaksam", i.HorizonKopaArApmaksam);
    // The fields start with these defaults, but an existing key without the values has just
    // overwritten them with empty text, so they are filled in again.
    if (i.TildeDimKods.isEmpty()) i.TildeDimKods = QStringLiteral("10");
    if (i.TildeDimNos.isEmpty()) i.TildeDimNos = QStringLiteral("IMPORTS");
    return true;
}

bool RakstitQuivoIestatijumus(const QuivoIestatijumi& i) {
    reg::RegKey r;
    if (!r.openKey(QuivoAtslega(), true)) return false;
    const auto t = [&r](const char* n, const QString& v) { r.writeString(QLatin1String(n), v); };
    const auto b = [&r](const char* n, bool v) { r.writeBool(QLatin1String(n), v); };
    t("QuivoDir", i.QuivoDir);
    t("TildesJumisDir", i.TildesJumisDir);
    t("ZalktisDir", i.ZalktisDir);
    t("ZalktisUzcen_D", i.ZalktisUzcen_D);
    t("ZalktisUzcen_K", i.ZalktisUzcen_K);
    t("ZalktisPardPVN_D", i.ZalktisPardPVN_D);
    t("ZalktisPardPVN_K", i.ZalktisPardPVN_K);
    t("LursoftXmlDir", i.LursoftXmlDir);
    t("TildeSummuFiltrsSumma", i.TildeSummuFiltrsSumma);
    b("TildeSummuFiltrsFlag", i.TildeSummuFiltrsFlag);
    t("TildeDimKods", i.TildeDimKods);
    t("TildeDimNos", i.TildeDimNos);
    b("TildeBloketPec", i.TildeBloketPec);
    b("TildeParvBezPardC", i.TildeParvBezPardC);
    b("TildeApmVeidsFlag", i.TildeApmVeidsFlag);
    // Written as text because the reader parses this value from a string.
    t("TildeApmVeids", QString::number(i.TildeApmVeids));
    t("TildeBezPvnRegNr", i.TildeBezPvnRegNr);
    t("ZalktisBezPvnRegNr", i.ZalktisBezPvnRegNr);
    b("SorveltXML", i.SorveltXML);
    t("1CDir", i.Dir1C);
    t("HorizonAdrese", i.HorizonAdrese);
    t("HorizonUserName", i.HorizonUserName);
    t("HorizonPasword", AizsargatHorizonParoli(i.HorizonPasword));
    b("HorizonSanem", i.HorizonSanem);
    b("HorizonIzrakst", i.HorizonIzrakst);
    b("HorizonAtgr", i.HorizonAtgr);
    b("HorizonKopaArApmaksam", i.HorizonKopaArApmaksam);
    return true;
}
