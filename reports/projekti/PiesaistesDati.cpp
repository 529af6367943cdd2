/*
 * Reads, writes and removes the O_PROJ_IZM rows that tie payments and orders to projects.
 * Kandidati builds the list a user marks documents in, and those Kandidats then feed the writing
 * functions, which take number, date and table from them without reading the document again. New
 * rows go through ierakstit, which pairs each insert with a log entry. The writing functions check
 * the user's rights first and open a SaveScope only after that, so a refusal comes before any
 * change. A share is a percentage when its flag is 0 and an amount otherwise, and everything that
 * reads shares has to make that distinction.
 */
#include "reports/projekti/PiesaistesDati.h"
#include "common/data/Lietotajs.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QHash>

// These names are stored in O_PROJ_IZM.TABULA and matched again on reading and deleting, so a
// changed spelling would no longer find the rows already written.
QString TabulasVards(DokTabula t) {
    return t == DokTabula::Apmaksa ? QStringLiteral("O_APMAKS") : QStringLiteral("O_PASPAV");
}

QString Kandidats::veids() const {
    return tabula == DokTabula::Apmaksa ? QStringLiteral("Apmaksa") : QStringLiteral("Pasūtījums");
}

namespace {

// The summed shares of one document by flag and project.
struct PiesaistesGrupa {
    // Percent of the document's total when flag is 0, otherwise money. The two kinds can't be
    // added up before the percentage is converted.
    double dala = 0;
    int flag = 0;
    QString projekts;
};

using DokAtslega = std::pair<int, qint64>;

// The attachments of every document of the period in one grouped query per table, so a long list
// does not ask once per row.
void lasitPiesaistes(db::Connection& c, DokTabula t, const db::Params& p, const QString& periods,
                     QHash<DokAtslega, QList<PiesaistesGrupa>>& r) {
    // The document table is joined only to reach its date. An attachment itself carries just the
    // table name and the document's key.
    const QString dok = t == DokTabula::Apmaksa ? QStringLiteral("O_APMAKS D ON D.ISN = I.ISTABULA")
                                                : QStringLiteral("O_PASPAV D ON D.ISN = I.ISTABULA");
    const QString datums = t == DokTabula::Apmaksa ? QStringLiteral("D.APMAKS_DAT") : QStringLiteral("D.DATUMS");
    // Grouping by flag keeps percentages and amounts apart, so a project holding both kinds of
    // share in one document yields two groups. The order by project name decides the order of
    // names in Kandidats::projekts.
    db::Query q(c, QStringLiteral("SELECT I.ISTABULA, SUM(I.SUMMAS_DALA), I.SUMMA_FLAG, P.GNOS FROM O_PROJ_IZM I "
                                  "JOIN N_PROJEKTS P ON P.ISN = I.ISPROJEKTS JOIN %1 WHERE I.TABULA = :TABULA %2 "
                                  "GROUP BY I.ISTABULA, I.SUMMA_FLAG, P.GNOS ORDER BY 1, 3, 4")
                       .arg(dok, periods.isEmpty() ? QString() : QStringLiteral(" AND ") + datums + periods));
    q.setParams(p);
    q.setParam(u"TABULA", TabulasVards(t));
    q.open();
    // The table is part of the key, so a payment and an order with the same ISN don't mix their
    // attachments.
    for (; !q.eof(); q.next())
        r[{int(t), q.field(0).asInt64()}].push_back(
            {q.field(1).asDouble(), q.field(2).asInt(), q.field(3).asString()});
}

// Inserts one attachment and logs it. It opens no save of its own: the caller must hold a
// SaveScope and commit it. `numurs` and `datums` go only to the log, which lets Sadalit pass those
// of another document than `isn`.
void ierakstit(db::Connection& c, const QString& lietotajs, qint64 projekts, DokTabula t, qint64 isn,
               const QString& numurs, const QDate& datums, double dala, int flag, const QString& nosaukums) {
    db::Query q(c, QStringLiteral("INSERT INTO O_PROJ_IZM (ISPROJEKTS, TABULA, ISTABULA, SUMMA_FLAG, SUMMAS_DALA, "
                                  "GNOS) VALUES (:P, :T, :I, :F, :D, :G)"));
    q.setParam(u"P", projekts);
    q.setParam(u"T", TabulasVards(t));
    q.setParam(u"I", isn);
    q.setParam(u"F", flag);
    q.setParam(u"D", dala);
    q.setParam(u"G", nosaukums);
    q.exec();
    // The log takes `dala` as it is, percentage or amount: a whole attachment by percentage is
    // logged as Summa=100.00.
    InsertOperacijaIB(c, lietotajs, QStringLiteral("J"), numurs, QStringLiteral("O_PROJ_IZM"), datums, int(isn),
                      QStringLiteral("Isprojekts=%1 Summa=%2").arg(projekts).arg(dala, 0, 'f', 2));
}

} // namespace

// Works in two passes: first the attachments of the period are gathered into a hash, then the
// documents are read and each is matched with its groups. The choice between attached and
// unattached is made here in code, after the shares are converted to money.
std::vector<Kandidats> Kandidati(db::Connection& c, const KandidatuAtlase& a) {
    const QString grupa = (a.klientuGrupa > 1) ? QStringLiteral(" AND N_KLIENT.ISKLGRUPA = :GRUPA") : QString();
    const QString periods = QStringLiteral(" BETWEEN :DAT_NO AND :DAT_LIDZ");
    QStringList dalas;
    // The two SELECTs must keep the same columns in the same order, since the rows are read by
    // position and sorted by column number. FLAG, 1 or 2, is what later tells the table of a row.
    // At least one of the two is added whatever `veids` holds.
    if (a.veids != 2)
        dalas << QStringLiteral("SELECT N_KLIENT.GNOS KLIENTS, O_APMAKS.ISN, COALESCE(O_APMAKS.APMAKS_SUM, 0) + "
                                "COALESCE(O_APMAKS.PARPALIKUM, 0) SUMMA, CAST(O_APMAKS.APMAKS_DOK AS VARCHAR(15)) "
                                "APMAKS_DOK, O_APMAKS.APMAKS_DAT, O_APMAKS.SANEM_IZR, 1 FLAG, "
                                "N_KLIENT.ISPROJFIN_CONST, N_KLIENT.ISN FROM O_APMAKS JOIN N_KLIENT ON N_KLIENT.ISN = "
                                "O_APMAKS.ISKLIENT WHERE O_APMAKS.APMAKS_DAT") +
                     periods + grupa;
    if (a.veids != 1)
        dalas << QStringLiteral("SELECT N_KLIENT.GNOS KLIENTS, O_PASPAV.ISN, O_PASPAV.KOPSUMMA SUMMA, "
                                "O_PASPAV.NR_PAVADZ APMAKS_DOK, O_PASPAV.DATUMS APMAKS_DAT, O_PASPAV.PIEGADPIRCEJS "
                                "SANEM_IZR, 2 FLAG, N_KLIENT.ISPROJFIN_CONST, N_KLIENT.ISN FROM O_PASPAV JOIN "
                                "N_KLIENT ON N_KLIENT.ISN = O_PASPAV.ISKLIENT WHERE O_PASPAV.DATUMS") +
                     periods + grupa;
    // Indexed by KandidatuKartiba, so the entries must follow the order of that enum. The numbers
    // are column positions in the SELECTs above: 1 client, 3 total, 4 number, 5 date.
    static const char* const kartibas[] = {" 1, 5 DESC", " 3 ", " 4 ", " 5 "};
    const QString sql =
        dalas.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY ") + QLatin1String(kartibas[int(a.kartiba)]);
    db::Params p;
    // the period's dates count whole days, the last one included
    p.set("DAT_NO", a.visiDatumi ? QDateTime(QDate(1900, 1, 1), QTime(0, 0)) : QDateTime(a.no, QTime(0, 0)));
    // The BETWEEN stays in the query even for all dates, so a document without a date is not
    // listed then either.
    p.set("DAT_LIDZ", a.visiDatumi ? QDateTime(QDate(3000, 12, 31), QTime(23, 59, 59))
                                   : QDateTime(a.lidz, QTime(23, 59, 59, 999)));
    if (!grupa.isEmpty()) p.set("GRUPA", a.klientuGrupa);

    QHash<DokAtslega, QList<PiesaistesGrupa>> piesaistes;
    if (a.veids != 2) lasitPiesaistes(c, DokTabula::Apmaksa, p, periods, piesaistes);
    if (a.veids != 1) lasitPiesaistes(c, DokTabula::Pasutijums, p, periods, piesaistes);

    db::Query q(c, sql);
    q.setParams(p);
    q.open();
    std::vector<Kandidats> r;
    for (; !q.eof(); q.next()) {
        Kandidats k;
        k.klients = q.field(0).asString();
        k.isn = q.field(1).asInt64();
        k.summa = q.field(2).asDouble();
        k.numurs = q.field(3).asString();
        k.datums = q.field(4).asDate();
        k.sanemIzr = q.field(5).asInt();
        k.tabula = q.field(6).asInt() == 1 ? DokTabula::Apmaksa : DokTabula::Pasutijums;
        k.pastavigais = q.field(7).asInt64();
        k.klientaIsn = q.field(8).asInt64();
        QStringList nosaukumi;
        // A document with no entry in the hash gets an empty list and so stays wholly unattached.
        // Example: a total of 200 with 25 at flag 0 and 30 at flag 1 gives 50 + 30 = 80 attached
        // and 120 left.
        for (const PiesaistesGrupa& g : piesaistes.value({int(k.tabula), k.isn})) {
            nosaukumi << g.projekts;
            k.piesaistits += g.flag == 0 ? k.summa / 100 * g.dala : g.dala;
        }
        // A partly attached document passes both filters: with 40 of 100 attached it is in the
        // attached list and, for the remaining 60, in the unattached one too.
        k.projekts = nosaukumi.join(QStringLiteral(", "));
        // a document with both parts at half a cent or less is in neither list
        if (a.tikaiPiesaistitie ? k.piesaistits > 0.005 : k.nepiesaistits() > 0.005) r.push_back(std::move(k));
    }
    return r;
}

// The same `dala` goes to each document and is not divided among them: 50 with flag 1 for three
// documents writes three rows of 50.
void PievienotProjektam(db::Connection& c, const Lietotajs& l, qint64 projekts,
                        const std::vector<Kandidats>& dokumenti, double dala, int flag,
                        const QString& nosaukums) {
    PrasitTiesibas(l, RakstitajaVeids::Projekti, Darbiba::Labot);
    const QString& lietotajs = l.LietotajaVards;
    db::SaveScope save(c);
    for (const Kandidats& k : dokumenti)
        ierakstit(c, lietotajs, projekts, k.tabula, k.isn, k.numurs, k.datums, dala, flag, nosaukums);
    save.commit();
}

// Zero is tested first, so an amount of no whole cent is reported as Nulle whatever is left. With
// 33.333 unattached, 33.33 is accepted and 33.34 gives Parsniedz.
SummasKluda ParbauditSummu(double summa, double nepiesaistits) {
    if (core::moneyCents(summa) == 0) return SummasKluda::Nulle;
    // compared in cents against the unattached amount as shown
    if (core::moneyCents(summa) > core::moneyCents(nepiesaistits)) return SummasKluda::Parsniedz;
    return SummasKluda::Nav;
}

// Each attachment of a marked payment becomes one share, scaled by memorised amount / base.
// Example: 100 in memory and payments attached with 60 and 140 give a base of 200 and shares of 30
// and 70. `dalas` is emptied first, so it is empty after an error return.
SadalijumaKluda SadalijumaDalas(db::Connection& c, const DokumentaAtmina& atmina,
                                const std::vector<Kandidats>& iezimetie, std::vector<SadalijumaDala>& dalas) {
    dalas.clear();
    if (atmina.isn == 0) return SadalijumaKluda::TuksaAtmina;
    double baze = 0;
    for (const Kandidats& k : iezimetie)
        baze += k.piesaistits;
    // The base is the divisor below, so a base of zero cents has to stop here.
    if (core::moneyCents(baze) == 0) return SadalijumaKluda::NullesBaze;
    // the shares follow the marked payments' attachments; identical (project, amount) pairs of one
    // document count once
    db::Query q(c, QStringLiteral("SELECT DISTINCT I.ISPROJEKTS, IIF(I.SUMMA_FLAG = 0, (COALESCE(A.APMAKS_SUM, 0) + "
                                  "COALESCE(A.PARPALIKUM, 0)) / 100 * I.SUMMAS_DALA, I.SUMMAS_DALA) SUMMA FROM "
                                  "O_PROJ_IZM I JOIN O_APMAKS A ON A.ISN = I.ISTABULA WHERE I.TABULA = 'O_APMAKS' "
                                  "AND I.ISTABULA = :ISN AND A.SANEM_IZR IN (1, 2) ORDER BY 1, 2"));
    for (const Kandidats& k : iezimetie) {
        if (k.tabula != DokTabula::Apmaksa) continue;
        // The one query is run again for each payment, so it is closed before the key changes. A
        // project found through two payments gets two shares, each with its own payment's number
        // and date.
        q.close();
        q.setParam(u"ISN", k.isn);
        q.open();
        for (; !q.eof(); q.next())
            dalas.push_back({q.field(0).asInt64(), q.field(1).asDouble() * atmina.summa / baze, k.numurs, k.datums});
    }
    const qint64 kopa = core::moneyCents(atmina.summa);
    qint64 lidzSim = 0;
    for (size_t i = 0; i < dalas.size(); ++i) {
        // Working in whole cents keeps the sum exact. Example: 100.00 in three equal parts gives
        // 3333 and 3333 cents, and the last takes 10000 - 6666 = 3334.
        const qint64 centi = i + 1 == dalas.size() ? kopa - lidzSim : core::moneyCents(dalas[i].summa);
        lidzSim += centi;
        dalas[i].summa = double(centi) / 100;
    }
    return SadalijumaKluda::Nav;
}

// The shares are worked out before the save opens, so an error code means nothing was written.
// They are stored with flag 1 because they are already money, under the key and table of the
// memorised document.
SadalijumaKluda Sadalit(db::Connection& c, const Lietotajs& l, const DokumentaAtmina& atmina,
                        const std::vector<Kandidats>& iezimetie, const QString& nosaukums) {
    PrasitTiesibas(l, RakstitajaVeids::Projekti, Darbiba::Labot);
    const QString& lietotajs = l.LietotajaVards;
    std::vector<SadalijumaDala> dalas;
    const SadalijumaKluda k = SadalijumaDalas(c, atmina, iezimetie, dalas);
    if (k != SadalijumaKluda::Nav) return k;
    db::SaveScope save(c);
    for (const SadalijumaDala& d : dalas)
        ierakstit(c, lietotajs, d.projekts, atmina.tabula, atmina.isn, d.numurs, d.datums, d.summa, 1, nosaukums);
    save.commit();
    return SadalijumaKluda::Nav;
}

// Asks for the right to delete, where the other writing functions ask for the right to edit.
void Atvienot(db::Connection& c, const Lietotajs& l, qint64 projekts, bool noVisiem,
              const std::vector<Kandidats>& dokumenti) {
    PrasitTiesibas(l, RakstitajaVeids::Projekti, Darbiba::Dzest);
    const QString& lietotajs = l.LietotajaVards;
    db::SaveScope save(c);
    db::Query q(c, noVisiem ? QStringLiteral("DELETE FROM O_PROJ_IZM WHERE ISTABULA = :I AND TABULA = :T")
                            : QStringLiteral("DELETE FROM O_PROJ_IZM WHERE ISTABULA = :I AND ISPROJEKTS = :P AND "
                                             "TABULA = :T"));
    for (const Kandidats& k : dokumenti) {
        // The query is reused for every document. :P exists in only one of the two texts, so it is
        // set only when a single project is detached.
        q.clearParams();
        q.setParam(u"I", k.isn);
        q.setParam(u"T", TabulasVards(k.tabula));
        if (!noVisiem) q.setParam(u"P", projekts);
        q.exec();
        InsertOperacijaIB(c, lietotajs, QStringLiteral("D"), k.numurs, QStringLiteral("O_PROJ_IZM"), k.datums,
                          int(k.isn), QStringLiteral("Isprojekts=%1 Summa=%2").arg(projekts).arg(k.piesaistits, 0, 'f', 2));
    }
    save.commit();
}

void PievienotJauZinamos(db::Connection& c, const Lietotajs& l, const std::vector<Kandidats>& dokumenti,
                         const QString& nosaukums) {
    PrasitTiesibas(l, RakstitajaVeids::Projekti, Darbiba::Labot);
    const QString& lietotajs = l.LietotajaVards;
    db::SaveScope save(c);
    // Documents of clients without a standing project are passed over, with neither a row nor a
    // log entry. The 100 goes with flag 0, so the attached amount is worked out from the
    // document's total on each reading.
    for (const Kandidats& k : dokumenti)
        if (k.pastavigais > 0)
            ierakstit(c, lietotajs, k.pastavigais, k.tabula, k.isn, k.numurs, k.datums, 100, 0, nosaukums);
    save.commit();
}

// Only the project key of a row changes. Its document, share, flag and name stay, so a percentage
// keeps its meaning under the new project.
void MainitPiesaistuProjektu(db::Connection& c, const Lietotajs& l, const QList<qint64>& piesaistes,
                             qint64 projekts) {
    PrasitTiesibas(l, RakstitajaVeids::Projekti, Darbiba::Labot);
    db::SaveScope save(c);
    db::Query q(c, QStringLiteral("UPDATE O_PROJ_IZM SET ISPROJEKTS = :P WHERE ISN = :I"));
    for (qint64 isn : piesaistes) {
        q.setParam(u"P", projekts);
        q.setParam(u"I", isn);
        q.exec();
    }
    save.commit();
}

void IestatitPastavigosProjektus(db::Connection& c, const Lietotajs& l,
                                 const std::vector<std::pair<qint64, qint64>>& klientiUnProjekti) {
    PrasitTiesibas(l, RakstitajaVeids::Projekti, Darbiba::Labot);
    db::SaveScope save(c);
    db::Query q(c, QStringLiteral("UPDATE N_KLIENT SET ISPROJFIN_CONST = :P WHERE ISN = :K"));
    for (const auto& [klients, projekts] : klientiUnProjekti) {
        // Clearing stores 0, which PievienotJauZinamos takes as no standing project because it
        // tests for a key above 0. Attachments made earlier are not touched.
        q.setParam(u"P", projekts);
        q.setParam(u"K", klients);
        q.exec();
    }
    save.commit();
}
