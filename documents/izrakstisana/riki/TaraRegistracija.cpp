/*
 * Adds returnable packaging to a sales waybill found by its number. RegistretTaru checks the
 * input, finds the waybill, tests its locks and only then writes up to two lines inside one
 * transaction. Expected refusals come back as a text with the field to correct, while a failed
 * insert is thrown as core::Error, so a caller has to handle both.
 */
#include "documents/izrakstisana/riki/TaraRegistracija.h"
#include "common/data/Lietotajs.h"
#include "common/data/Valodas.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "documents/izrakstisana/operacijas/IzrakstKopesana.h"
#include "documents/izrakstisana/operacijas/IzrakstVieniba.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"

namespace {

QString trT(const char* atslega, const char* teksts) {
    return TranslateLine(QStringLiteral("TaraRegistracija"), QLatin1String(atslega),
                         QString::fromUtf8(teksts));
}

} // namespace

double TarasDaudzums(const QString& teksts) {
    return core::parseNumber(teksts.trimmed()).value_or(0);
}

TarasRezultats RegistretTaru(db::Connection& c, const Lietotajs& l, const TarasIevade& i) {
    TarasRezultats r;
    if (i.Tara1 == 0) return {trT("btSaveClick1", "Nav izvēlēta Tara 1 !!!"), TarasRezultats::Tara1};
    if (i.Tara2 == 0) return {trT("btSaveClick2", "Nav izvēlēta Tara 2 !!!"), TarasRezultats::Tara2};
    {
        // Numbers can repeat, so the latest date decides. The braces end the query before the lock
        // check and the writing begin.
        db::Query q(
            c, QStringLiteral("SELECT FIRST 1 ISN FROM O_PAVOUT WHERE NR_PAVADZ = :N ORDER BY DATUMS DESC"));
        q.setParam(u"N", i.Numurs);
        q.open();
        if (!q.eof()) r.Pavadzime = q.field(0).asInt64();
    }
    if (r.Pavadzime == 0) return {trT("btSaveClick3", "Pavadzīme nav atrasta !!!"), TarasRezultats::Numurs};
    // Starts from the texts used for editing and replaces two of them, so other reasons for a lock
    // keep their usual wording.
    BlokaTeksti t = LabosanasBlokaTeksti();
    t.Bloks = trT("btSaveClick4", "Pavadzīme ir bloķēta !!!");
    t.Diena = trT("btSaveClick5", "Datums ir bloķēts, taru pievienot nedrīkst !!!");
    if (const QString b = PavadzimesBloks(c, r.Pavadzime, t); !b.isEmpty())
        return {b, TarasRezultats::Numurs, 0, r.Pavadzime};
    const RindasGalva g = SaglabatasRindasGalva(c, r.Pavadzime);
    // Sent 10 and returned 4 gives 6. Sent empty and returned 3 gives -3, which is not 0 and so is
    // written as a line with a negative quantity.
    const double d1 = TarasDaudzums(i.Nosutits1) - TarasDaudzums(i.Atgriezts1);
    const double d2 = TarasDaudzums(i.Nosutits2) - TarasDaudzums(i.Atgriezts2);
    // a lock conflict on a stock row writes both lines again
    rakstitaji::SaglabatAtkartojot(c, [&] {
        // The body may run more than once, so the count starts over; otherwise a repeated attempt
        // would report the lines twice.
        r.Rindas = 0;
        IzrVieniba save(c);
        TO_prcoutTable w(c, l);
        SaglabatasPavadzimesRakstitajs(w, g, QStringLiteral("Taras reģistrācija"));
        for (const auto& [prece, daudzums] : {std::pair{i.Tara1, d1}, std::pair{i.Tara2, d2}}) {
            if (daudzums == 0) continue;
            // One writer serves both lines, so its goods fields are set anew for each, leaving
            // nothing of the first in the second.
            w.ARTIKULS.clear();
            w.ARTIKULS2.clear();
            w.ISPRECE = prece;
            w.ISSERTIF = 0;
            w.CENA = 0;
            w.DAUDZUMS = daudzums;
            w.O_PRCOUTInsert();
            if (w.RindasISN == 0)
                throw core::Error(QStringLiteral("Neizdevās ievietot preci izrakstīšanas pavadzīmē !!!"));
            ++r.Rindas;
        }
        // When both differences are 0 no line is written and the save is skipped: Rindas stays 0
        // and Zina stays empty.
        if (r.Rindas > 0) w.Saglabat();
        save.commit();
    });
    return r;
}
