/*
 * Merges receiving waybills into one and splits a waybill line into single pieces, keeping the
 * stock in step with the lines. Both operations follow the same path: rights and refusals are
 * checked first and come back in `kluda`, then the writes run inside one SaveScope that is
 * committed as the last step. Lines, stock movements and operation records are written side by
 * side in that scope, so a change to one usually needs a matching change to the others.
 */
#include "documents/sanemsana/ApvienotSadalit.h"
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "common/data/MainFormDati.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/numbering/Artikuli.h"
#include "common/stock/Atlikumi.h"
#include "documents/sanemsana/PieskIzmaksas.h"
#include "documents/sanemsana/Sanem3DVietas.h"
#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Operacijas.h"
#include "sesija/Tiesibas.h"
#include <QDateTime>
#include <cmath>

namespace {

// A waybill header as the merge needs it, read once before anything is written. An `isn` of 0
// means that the waybill was not found; the other fields then keep their defaults.
struct ApvGalva {
    int isn = 0;
    QString numurs, pasutNr, nelegaliz;
    QDate sanem;
    int nodala = 0;
    bool bloketa = false, apmaksata = false, izrakstita = false;
};

ApvGalva apvGalva(db::Connection& c, int isn) {
    db::Query q(c,
                QStringLiteral(
                    "SELECT P.NR_PAVADZ, P.PASUT_NR, P.NELEGALIZ, P.DAT_SANEM, P.ISNODALA, P.PZ_BLOK, "
                    "COALESCE(P.APMAKS_SUM, 0) APMAKS_SUM, COALESCE(P.ISPAVOUT, 0) ISPAVOUT, "
                    "COALESCE(P.ISPARVPAV, 0) ISPARVPAV, (SELECT COUNT(*) FROM O_APMPAV A WHERE A.ISPAVADZ = "
                    "P.ISN) + (SELECT COUNT(*) FROM O_MAKSDOK M WHERE M.ISPAVADZ = P.ISN) SAITES FROM "
                    "O_PAVADZ P WHERE P.ISN = :ISN"));
    q.setParam(u"ISN", isn);
    q.open();
    ApvGalva g;
    if (q.eof()) return g;
    g.isn = isn;
    g.numurs = q.field(u"NR_PAVADZ").asString().trimmed();
    g.pasutNr = q.field(u"PASUT_NR").asString().trimmed();
    g.nelegaliz = q.field(u"NELEGALIZ").asString();
    g.sanem = q.field(u"DAT_SANEM").asDate();
    g.nodala = q.field(u"ISNODALA").asInt();
    g.bloketa = q.field(u"PZ_BLOK").asString().trimmed() == QLatin1String("T");
    // A waybill counts as paid when it has a paid sum or when a payment row merely points to it.
    // With APMAKS_SUM 0 and one row in O_MAKSDOK, SAITES is 1 and the waybill is taken as paid.
    g.apmaksata = q.field(u"APMAKS_SUM").asDouble() != 0 || q.field(u"SAITES").asInt() > 0;
    g.izrakstita = q.field(u"ISPAVOUT").asInt() > 0 || q.field(u"ISPARVPAV").asInt() > 0;
    return g;
}

// Brings the flag to exactly T or F, so that two headers can be compared: "T " becomes T, while an
// empty text becomes F and equals a stored F.
QString apvKarogs(const QString& nelegaliz) {
    return nelegaliz.trimmed() == QLatin1String("T") ? QStringLiteral("T") : QStringLiteral("F");
}

// Gives the first reason that applies, in the order paid, issued or moved, blocked, date blocked;
// `nr` 0 means that the waybill may be merged. Numbers 11 to 14 keep these refusals apart from 1
// to 4, which concern the rights and the target. The text has no form or key because it already
// contains the waybill's number.
PavadzKluda apvAtteikums(TMainFormDati& sesija, const ApvGalva& g) {
    const QString kas = QStringLiteral("Pavadzīmi %1 apvienot nedrīkst: ").arg(g.numurs);
    if (g.apmaksata)
        return {11, {}, {}, kas + QStringLiteral("tā ir apmaksāta vai piesaistīta maksājumam !!!"), {}};
    if (g.izrakstita)
        return {12, {}, {}, kas + QStringLiteral("tā ir izrakstīta vai pārvietota visa !!!"), {}};
    if (g.bloketa) return {13, {}, {}, kas + QStringLiteral("tā ir bloķēta !!!"), {}};
    if (!DienaNavBloketa(sesija, g.sanem))
        return {14, {}, {}, kas + QStringLiteral("tās datums ir bloķēts !!!"), {}};
    return {};
}

} // namespace

// Moves the lines of the marked waybills to `merkis` and deletes the emptied headers, which is why
// both the edit and the delete right are required. One refused waybill stops the whole merge
// before any write. When the user declines, the result has no error and `apvienotas` is 0, so a
// caller can tell that case from a refusal only by `kluda.nr`.
PavadzApvienosanasRezultats ApvienotPavadzimes(TMainFormDati& sesija, db::Connection& c, int merkis,
                                               const std::vector<int>& atzimetas,
                                               const std::function<bool()>& jautat) {
    PavadzApvienosanasRezultats rez;
    if (!VarRakstit(sesija.LietotajaDati(), RakstitajaVeids::Sanemsana, Darbiba::Labot) ||
        !VarRakstit(sesija.LietotajaDati(), RakstitajaVeids::Sanemsana, Darbiba::Dzest)) {
        rez.kluda = {1,
                     QStringLiteral("o_pavadz"),
                     QStringLiteral("ApvienotTiesibas"),
                     QStringLiteral("Jums nav tiesību labot un dzēst saņemšanas pavadzīmes !!!"),
                     {}};
        return rez;
    }
    // A target key of 0 and a target that no longer exists both end as `isn` 0 and share one
    // refusal.
    const ApvGalva m = merkis ? apvGalva(c, merkis) : ApvGalva{};
    if (m.isn == 0) {
        rez.kluda = {2,
                     QStringLiteral("o_pavadz"),
                     QStringLiteral("ApvienotIezimetas1"),
                     QStringLiteral("Nav izvēlēta pavadzīme, kurā ievietot zovade !!!"),
                     {}};
        return rez;
    }
    if (!DienaNavBloketa(sesija, m.sanem)) {
        rez.kluda = {3,
                     QStringLiteral("Pasutijumi"),
                     QStringLiteral("ApvienotIezimetos1"),
                     QStringLiteral("Datums ir bloķēts, apvienošanu izdarīt nedrīkst !!!"),
                     {}};
        return rez;
    }
    if (m.bloketa) {
        rez.kluda = {4,
                     QStringLiteral("o_pavadz"),
                     QStringLiteral("PavadzBloketaLabot"),
                     QStringLiteral("Pavadzīme ir bloķēta, labošanu izdarīt nedrīkst !!!"),
                     {}};
        return rez;
    }
    std::vector<ApvGalva> galvas;
    for (int isn : atzimetas) {
        // The target may be among the marked waybills. It has to be skipped, since the loop
        // further down deletes the header of each waybill collected here.
        if (isn == merkis) continue;
        const ApvGalva g = apvGalva(c, isn);
        if (g.isn == 0) continue; // deleted meanwhile: nothing to merge
        rez.kluda = apvAtteikums(sesija, g);
        if (rez.kluda.nr) return rez;
        galvas.push_back(g);
    }
    // The question comes after all the checks, so the user is not asked about a merge that would
    // be refused, and before the scope is opened, so no unit of work waits for the answer. An
    // empty `jautat` means no question.
    if (jautat && !jautat()) return rez;

    db::SaveScope save(c);
    QString numuri = m.pasutNr + QLatin1Char(',');
    const QString karogs = apvKarogs(m.nelegaliz);
    for (const ApvGalva& g : galvas) {
        // a line changing department or approval flag carries its stock along
        if (g.nodala != m.nodala || apvKarogs(g.nelegaliz) != karogs) {
            // The lines must be read before the UPDATE below, while they can still be found by
            // their old waybill. They are collected first and the stock is moved afterwards, so
            // the query is read to its end before the movements start.
            db::Query l(c, QStringLiteral("SELECT ISPRECE, DAUDZUMS FROM O_PRECE WHERE ISPAVADZ = :H"));
            l.setParam(u"H", g.isn);
            l.open();
            std::vector<std::pair<int, double>> rindas;
            for (; !l.eof(); l.next())
                rindas.emplace_back(l.field(0).asInt(), l.field(1).asDouble());
            for (const auto& [prece, daudz] : rindas) {
                // The quantity leaves under the old department, flag and date and enters under the
                // target's. A line of 5 going from department 2 to 3 gives -5 in 2 and +5 in 3, so
                // the total stays the same.
                ZovadeKustibaProc(c, prece, g.nodala, 1, -daudz, apvKarogs(g.nelegaliz), g.sanem);
                ZovadeKustibaProc(c, prece, m.nodala, 1, daudz, karogs, m.sanem);
            }
        }
        // The lines must be moved before the header is deleted, so that none of them still refers
        // to it at that point.
        db::Query u(
            c, QStringLiteral("UPDATE O_PRECE SET ISPAVADZ = :NEWISPAVADZ WHERE ISPAVADZ = :OLDISPAVADZ"));
        u.setParam(u"NEWISPAVADZ", merkis);
        u.setParam(u"OLDISPAVADZ", g.isn);
        u.exec();
        // The list keeps a comma at its end while it grows. A target with A1 and merged waybills
        // with B2 and A1 give "A1,B2,", because A1 is already there.
        if (!g.pasutNr.isEmpty() && !numuri.contains(g.pasutNr)) numuri += g.pasutNr + QLatin1Char(',');
        InsertOperacijaIB(sesija, QStringLiteral("APVIEN"), g.numurs, QStringLiteral("O_PAVADZ"), g.sanem,
                          g.isn, QStringLiteral("Apvienots ar %1").arg(merkis));
        db::Query d(c, QStringLiteral("DELETE FROM O_PAVADZ WHERE ISN = :ISN"));
        d.setParam(u"ISN", g.isn);
        d.exec();
        InsertOperacijaIB(sesija, QStringLiteral("D PIE APV"), g.numurs, QStringLiteral("O_PAVADZ"), g.sanem,
                          g.isn, QStringLiteral("Dzēšana pie apvienošanas"));
        ++rez.apvienotas;
    }
    // A size of 1 is the lone comma left when neither the target nor the merged waybills have an
    // order number; PASUT_NR is then not touched. Otherwise the last comma is cut off, so "A1,B2,"
    // is stored as "A1,B2".
    if (numuri.size() > 1) {
        numuri.chop(1);
        db::Query u(c, QStringLiteral("UPDATE O_PAVADZ SET PASUT_NR = :PASUT_NR WHERE ISN = :ISN"));
        // The joined numbers are cut to 100 characters, so with many merged waybills the last ones
        // may be missing from the field.
        u.setParam(u"PASUT_NR", numuri.left(100));
        u.setParam(u"ISN", merkis);
        u.exec();
    }
    save.commit();
    return rez;
}

// Turns a line of n pieces into n lines of one piece, each with its own product. The original line
// and product stay as the first piece, and `preces` returns only the new products, n - 1 of them.
// Rights to add both products and waybill lines are needed, as both are created.
SadalisanasRezultats SadalitPaGabaliem(TMainFormDati& sesija, db::Connection& c,
                                       const QString& lietotajaVards, int rinda) {
    SadalisanasRezultats rez;
    if (!VarRakstit(sesija.LietotajaDati(), RakstitajaVeids::Sanemsana, Darbiba::Jauns) ||
        !VarRakstit(sesija.LietotajaDati(), RakstitajaVeids::Preces, Darbiba::Jauns)) {
        rez.kluda = {2,
                     QStringLiteral("o_pavadz"),
                     QStringLiteral("SadalitTiesibas"),
                     QStringLiteral("Jums nav tiesību veidot jaunas preces un pavadzīmes rindas !!!"),
                     {}};
        return rez;
    }
    db::Query r(
        c, QStringLiteral("SELECT L.ISPAVADZ, L.ISPRECE, L.DAUDZUMS, K.ARTIKULS, P.NR_PAVADZ, P.DAT_SANEM, "
                          "P.ISNODALA, P.NELEGALIZ FROM O_PRECE L JOIN O_PAVADZ P ON P.ISN = L.ISPAVADZ "
                          "LEFT JOIN N_KLPREC K ON K.ISN = L.ISPRECE WHERE L.ISN = :ISN"));
    r.setParam(u"ISN", rinda);
    r.open();
    // A line that does not exist is read as quantity 0 and so gets the same refusal as a line
    // without a quantity.
    const double daudzums = r.eof() ? 0 : r.field(u"DAUDZUMS").asDouble();
    // The quantity is rounded to the number of pieces: 3 gives three, while 0.4 gives 0 and is
    // refused together with negative quantities.
    const int n = int(std::llround(daudzums));
    if (daudzums == 0 || n <= 0) {
        rez.kluda = {1,
                     QStringLiteral("o_pavadz"),
                     QStringLiteral("SadalitPaGabaliem1"),
                     QStringLiteral("Nav ievadīts zovade daudzums !!!"),
                     {}};
        return rez;
    }
    const int pavadzime = r.field(u"ISPAVADZ").asInt();
    const int prece = r.field(u"ISPRECE").asInt();
    const QString artikuls = r.field(u"ARTIKULS").asString();
    const QString numurs = r.field(u"NR_PAVADZ").asString();
    const QDate sanem = r.field(u"DAT_SANEM").asDate();
    const int nodala = r.field(u"ISNODALA").asInt();
    const QString nelegaliz = r.field(u"NELEGALIZ").asString();
    // The waybill's own prohibitions are asked for before the scope is opened, and a refusal goes
    // back to the caller unchanged.
    rez.kluda = PieskIzmAizliegums(sesija, c, pavadzime);
    if (rez.kluda.nr) return rez;

    // the copy sets the key, the article and the stamps itself
    const QStringList kol =
        GlabatasKolonnas(c, QStringLiteral("N_KLPREC"),
                         {QStringLiteral("ISN"), QStringLiteral("ARTIKULS"), QStringLiteral("IEVDAT"),
                          QStringLiteral("IEVKODS"), QStringLiteral("EDITDAT"), QStringLiteral("EDITKODS")});
    const QString saraksts = kol.join(QStringLiteral(", "));
    // The column list stands in both the INSERT and the SELECT, and arg fills both places with the
    // same text, so the columns match by position. ISN is left out of it, and the new row's key
    // comes back through RETURNING, which is why this insert is opened and read like a query.
    const QString kopija =
        QStringLiteral(
            "INSERT INTO N_KLPREC (%1, ARTIKULS, IEVDAT, IEVKODS, EDITDAT, EDITKODS) SELECT %1, :ARTIKULS, "
            ":T, :U, :T, :U FROM N_KLPREC WHERE ISN = :ISN RETURNING ISN, GNOS")
            .arg(saraksts);
    const QString lietotajs = lietotajaVards.left(20);

    db::SaveScope save(c);
    // Counting starts at 1 because the original line is itself one of the pieces: a quantity of 3
    // makes two copies.
    for (int i = 1; i < n; ++i) {
        QString jauns;
        // Each copy takes its own automatic article within the loop, after the previous copy has
        // been inserted.
        Get1AutoArtikuls(c, jauns);
        const QDateTime tagad = core::now();
        db::Query k(c, kopija);
        k.setParam(u"ARTIKULS", jauns);
        k.setParam(u"T", tagad);
        k.setParam(u"U", lietotajs);
        k.setParam(u"ISN", prece);
        k.open();
        const int jaunaPrece = k.field(0).asInt();
        const QString gnos = k.field(1).asString();
        k.close();
        InsertOperacijaIB(sesija, QStringLiteral("J"), gnos, QStringLiteral("N_KLPREC"), core::today(),
                          jaunaPrece, jauns + QLatin1Char('|') + gnos, {}, jaunaPrece);
        // The new line copies the price, tax, discount and 3D place of the original, so all pieces
        // begin at the same place. Its quantity is 1, and a missing or zero certificate becomes 1.
        const int jaunaRinda = db::insertReturning(
            c,
            QStringLiteral(
                "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, CENA, DAUDZUMS, NODOKLIS, ATLAIDE, PARD_CENA, "
                "ISSERTIF, IS3DVIETA, IEVDAT, IEVKODS) SELECT ISPAVADZ, :P, CENA, 1, NODOKLIS, ATLAIDE, "
                "PARD_CENA, CASE WHEN COALESCE(ISSERTIF, 0) = 0 THEN 1 ELSE ISSERTIF END, IS3DVIETA, "
                ":T, :U FROM O_PRECE WHERE ISN = :ISN RETURNING ISN"),
            {{"P", jaunaPrece}, {"T", tagad}, {"U", lietotajs}, {"ISN", rinda}});
        InsertOperacijaIB(sesija, QStringLiteral("J"), numurs, QStringLiteral("O_PRECE"), sanem, jaunaRinda,
                          QStringLiteral("Sadalīšana pie saņemšanas ") + jauns, {}, jaunaPrece);
        ZovadeKustibaProc(c, jaunaPrece, nodala, 1, 1, nelegaliz, sanem);
        rez.preces.push_back(jaunaPrece);
    }
    // The original is reduced only after the loop. The copies do not depend on its quantity, since
    // they write 1 themselves.
    db::Query u(c, QStringLiteral("UPDATE O_PRECE SET DAUDZUMS = 1 WHERE ISN = :ISN"));
    u.setParam(u"ISN", rinda);
    u.exec();
    InsertOperacijaIB(sesija, QStringLiteral("L"), numurs, QStringLiteral("O_PRECE"), sanem, rinda,
                      QStringLiteral("Sadalīšana pie saņemšanas %1->1 %2").arg(n).arg(artikuls), {}, prece);
    // Takes off the original product what the copies have added to the new ones. For a quantity of
    // 3 the two copies brought +1 each and this gives 1 - 3 = -2, so the stock total is unchanged;
    // for a quantity of 1 the movement is 0.
    ZovadeKustibaProc(c, prece, nodala, 1, 1 - daudzums, nelegaliz, sanem);
    save.commit();
    return rez;
}
