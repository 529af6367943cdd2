/*
 * Decides whether a waybill header may be stored, stopping at the first rule it breaks. Plain
 * field checks come first, then limits read from the client's row, then the locked day, the agent,
 * the number, and the user's and waybill's own restrictions. The client's values are read once
 * into locals and used by the later steps. The header passed in is also an output, because the
 * number check can replace its number.
 */
#include "documents/izrakstisana/operacijas/IzrakstKontrole.h"
#include "common/aprekini/KlientaBilance.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "platform/core/Rounding.h"
#include "platform/db/Condition.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "sesija/Tiesibas.h"

namespace {

// The two keys are plain ASCII, while the message holds Latvian letters and has to be decoded as
// UTF-8.
KontrolesRezultats izKluda(int r, const char* forma, const char* atslega, const char* teksts,
                           const char* fokuss = "") {
    return {r, TranslateLine(QLatin1String(forma), QLatin1String(atslega), QString::fromUtf8(teksts)),
            QLatin1String(fokuss)};
}

// Dates up to and including 30.12.1899 count as empty, as does an invalid one.
bool izTukssDatums(const QDate& d) {
    return !d.isValid() || d <= QDate(1899, 12, 30);
}

// The client's allowed agents: each element ends with ","; text after the last "," is none.
// 1 allowed, 0 not, -1 with `nav` set when an element is not a whole number.
int izAgentsAtlauts(const QString& saraksts, int agents, QString& nav) {
    const QStringList d = saraksts.split(u',');
    // The loop stops at the first match, so a bad element is noticed only when it stands before
    // the agent. For agent 3, "3,x," gives 1; for agent 5 it gives -1 with `nav` set to "x". An
    // empty element, as in "4,,", is no number either.
    for (qsizetype i = 0; i + 1 < d.size(); ++i) {
        bool ok = false;
        const int k = d[i].trimmed().toInt(&ok);
        if (!ok) {
            nav = d[i];
            return -1;
        }
        if (k == agents) return 1;
    }
    return 0;
}

} // namespace

// Result numbers are not unique: -1, -4, -14 and -15 each stand for several refusals, so a caller
// that must tell them apart needs the text.
KontrolesRezultats PavadzimesKontrole(db::Connection& c, TMainFormDati& sesija, GalvasKontrolesDati& g,
                                      const PZNumuraJautajums& jautat) {
    if (izTukssDatums(g.Datums))
        return izKluda(-1, "o_pavadz", "MakePavadzKontrole2", "Nav ievadīts pavadzīmes datums !!!",
                       "edDatums");
    if (g.Datums <= QDate(1900, 1, 1))
        return izKluda(-1, "Parcenosana", "BtSaveClick1", "Datums nevar būt mazāks par 01.01.1900 !!!");
    if (g.TikaiTekosaDiena && g.Datums != g.Sodien)
        return izKluda(-1, "ApmaksatPasutijumu", "btApmaksatClick2",
                       "Jums atļauts ievadīt tikai ar tekošās dienas datumu !!!");
    // With any payment on the waybill the date has to stay as it was when the edit began.
    if (g.ApmaksSum != 0 && g.Datums != g.SakumaDatums)
        return izKluda(-1, "o_pavadz", "MakePavadzKontrole3",
                       "Apmaksātai pavadzīmei nedrīkst mainīt datumu !!!");
    if (g.Numurs.isEmpty())
        return izKluda(-2, "o_parpav", "MakePavadzKontrole2", "Nav ievadīts pavadzīmes numurs !!!",
                       "NR_PAVADZ");
    if (g.Klients == 0)
        return izKluda(-3, "Izrakstisana", "MakePavadzKontrole1", "Nav ievadīts PIRCĒJS !!!", "shPircejs");
    if (g.Nodala == 0)
        return izKluda(-4, "Parcenosana", "BtSaveClick3", "Nav ievadīta nodaļa/noliktava !!!", "shNodala");
    if (g.Agents == 0)
        return izKluda(-4, "PasutPiegArStatistiku", "btNewPasutClick1", "Nav ievadīts aģents !!!",
                       "shAgents");

    db::Query k(c, QStringLiteral("SELECT PIEGADAT, MAXPARADS, LIGLIDZ, NEAPMPAVSK, MAXKAVETDIENAS, "
                                  "ATLAUTIEAGENTI, NELAUT_IZRAKSTIT FROM N_KLIENT WHERE ISN=:ISN"));
    k.setParam(u"ISN", g.Klients);
    k.open();
    // Without a client row the helpers below give empty texts and zeros, which switches off the
    // limits that depend on them.
    const bool ir = !k.eof();
    const auto teksts = [&](const char* f) {
        return ir ? k.field(QString::fromLatin1(f)).asString() : QString();
    };
    const auto skaitlis = [&](const char* f) {
        return ir ? k.field(QString::fromLatin1(f)).asDouble() : 0.0;
    };
    const QString piegadat = teksts("PIEGADAT"), agenti = teksts("ATLAUTIEAGENTI"),
                  nelaut = teksts("NELAUT_IZRAKSTIT");
    const double maxParads = skaitlis("MAXPARADS"), neapmSk = skaitlis("NEAPMPAVSK"),
                 maxKavet = skaitlis("MAXKAVETDIENAS");
    const QDate ligLidz = ir ? k.field(u"LIGLIDZ").asDate() : QDate();
    // The helpers read from the open query, so every value needed later has to be in a local
    // before this close.
    k.close();

    if (piegadat == QLatin1String("T"))
        return izKluda(-5, "Izrakstisana", "MakePavadzKontrole2",
                       "Dotais klients ir atzīmēts kā piegādātājs !!!", "shPircejs");
    // A limit of 0.001 or less means no debt limit.
    if (maxParads > 0.001) {
        const double bilance =
            KlientaBilance(c, g.Klients, false, false, db::Condition(), QDateTime(g.Datums, QTime()));
        // Compared in cents, so a debt equal to the limit passes: with a limit of 500.00, a
        // balance of 500.00 is accepted and 500.01 refused.
        if (core::moneyCents(bilance) > core::moneyCents(maxParads))
            return {-7,
                    QString::asprintf("Klients pārsniedzis maksimālo parāda summu. %10.2f Pavadzīmi nedrīkst "
                                      "izrakstīt !!!",
                                      core::roundMoney(maxParads)),
                    {}};
    }
    // The last day of the contract is still valid, as only an earlier LIGLIDZ gets in here. An
    // expired contract then refuses only payment kinds whose BANKAKASECITS is 0.
    if (!izTukssDatums(ligLidz) && ligLidz > QDate(1899, 12, 31) && ligLidz < g.Datums) {
        // a payment kind that does not exist counts as bank
        const int veids =
            db::scalar<int>(c, QStringLiteral("SELECT BANKAKASECITS FROM O_APMKONTI WHERE ISN=:ISN"),
                            {{"ISN", g.ApmaksasVeids}}, 0);
        if (veids == 0)
            return izKluda(-14, "Izrakstisana", "MakePavadzKontrole3",
                           "Klientam beidzies līguma termiņš (pie apmaksas veida 'Banka' !!!");
    }
    // An empty list lets any agent through.
    if (!agenti.isEmpty()) {
        QString nav;
        const int atlauts = izAgentsAtlauts(agenti, g.Agents, nav);
        if (atlauts <= 0) {
            if (atlauts < 0)
                return {
                    -15,
                    QStringLiteral("Klienta atļauto aģentu sarakstā \"%1\" nav vesels skaitlis: pavadzīmi "
                                   "nevar saglabāt !!!")
                        .arg(nav),
                    {}};
            return izKluda(-15, "Izrakstisana", "MakePavadzKontrole4",
                           "Šim klientam nevar izrakstīt pavadzīmi uz šo aģentu !!!");
        }
    }
    if (neapmSk >= 1) {
        const int sk = NeapmaksatoPavadzimjuSkaits(c, g.Klients);
        // Reaching the limit is enough to refuse: with 3 allowed, a client with 2 unpaid waybills
        // passes and one with 3 does not.
        if (sk >= neapmSk)
            return {-8,
                    QString::asprintf("Klients pārsniedz pieļaujamo neapmaksāto pavadzīmju skaitu %3.0f !!!",
                                      neapmSk),
                    {}};
    }
    if (maxKavet >= 1) {
        // Overdue days are asked for as of today, not as of the waybill's date.
        const double dienas = KlientaKavejumaDienas(c, g.Klients, g.Sodien);
        if (dienas >= maxKavet)
            return {-13,
                    QString::asprintf("Klients pārsniedz pieļaujamās kavējuma dienas %3.0f (ir %3.0f) !!!",
                                      maxKavet, dienas),
                    {}};
    }
    if (!DienaNavBloketa(sesija, g.Datums))
        return izKluda(-9, "Parcenosana", "BtEditClick", "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!");
    if (db::scalar<QString>(c, QStringLiteral("SELECT BLOKETS FROM N_AGENTS WHERE ISN=:ISN"),
                            {{"ISN", g.Agents}}) == QLatin1String("T"))
        return izKluda(-15, "Izrakstisana", "MakePavadzKontrole6", "Aģents ir bloķēts !!!");
    // Kept to notice whether the call below replaced the number; a number that stays as entered is
    // not rewritten.
    const QString numurs = g.Numurs;
    // An edited header passes its own key and a new one passes 0. The checks further down can
    // still refuse after g.Numurs has changed, so the number should be taken over only when the
    // result is ok.
    if (PZNumursUnikals(c, g.Numurs, g.Serija, g.Jauna ? 0 : g.Isn, 1, jautat) < 0)
        return izKluda(-10, "Izrakstisana", "MakePavadzKontrole7", "Neizdevās iegūt korektu numuru !!!");
    // the next free number is written as the series writes its numbers, or the check of the next
    // waybill of the series would not see it taken
    if (g.Numurs != numurs) g.Numurs = PZNumursKaSerija(c, g.Numurs, g.Serija);
    if (!IrSaraksta(g.LietotajaNodalas, g.Nodala))
        return izKluda(-11, "Parcenosana", "BtSaveClick6", "Jums ir aizliegts strādāt ar šo nodaļu !!!",
                       "shNodala");
    if (g.Blokets)
        return izKluda(-12, "o_parpav", "MakePavadzKontrole6",
                       "Pavadzīme ir bloķēta, labošanu izdarīt nedrīkst !!!");
    // Applies to new waybills only; an existing one of such a client can still be saved.
    if (g.Jauna && nelaut == QLatin1String("T"))
        return izKluda(-14, "Izrakstisana", "MakePavadzKontrole8",
                       "Šim klientam pavadzīmi izrakstīt nedrīkst (klients bloķēts) !!!");
    if (g.Masina == 0)
        return izKluda(-15, "Izrakstisana", "MakePavadzKontrole9", "Nav aizpildīts šoferis !!!");
    return {};
}
