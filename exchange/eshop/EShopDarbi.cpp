/*
 * Runs one exchange job inside a fixed frame: settings check, busy check, worker, then either the
 * failure texts or the time stamp and the success texts. What differs between jobs is kept in one
 * table of texts picked by the job. The worker reports trouble in two ways, by throwing or by
 * leaving a text through Neizdevas, and both keep the stamp from being written.
 */
#include "exchange/eshop/EShopDarbi.h"
#include "common/data/Valodas.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/registry/RegKey.h"

namespace {

struct DarbaTeksti {
    const char* atteikums;
    const char* sakums;
    const char* zimogs;
    const char* statuss;
    const char* beigas;
    const char* nosaukums;
};

// The enum's value is the row index, so the rows must stay in the order of EShopDarbs: Vesture is
// 2 and picks the third row, with the stamp name LastPZVesture. A new job needs its row at the
// same position.
const DarbaTeksti& teksti(EShopDarbs d) {
    static const DarbaTeksti t[] = {
        {"Nepilda atlikumu sūtīšanu - pildās cits process", "Sāk atlikumu sūtīšanu ...", "LastAtlikumi",
         "Atlikumi aizsūtīti !!!", "Atlikumi aizsūtīti", "SendAtlikumi"},
        {"Nepilda sarakstu sūtīšanu - pildās cits process", "Sāk sarakstu sūtīšanu ...", "LastKlasif",
         "Saraksti aizsūtīti !!!", "Saraksti aizsūtīti", "SendKlasifikatori"},
        {"Nepilda pavadzīmju vēstures sūtīšanu - pildās cits process", "Sāk pavadzīmju vēstures sūtīšanu ...",
         "LastPZVesture", "Pavadzīmju vēsture/atlikumi aizsūtīta !!!", "Pavadzīmju vēsture aizsūtīta",
         "SendPZVesture"},
        {"Nepilda datu saņemšanu - pildās cits process", "Sāk saņemt datus ...", "LastReceive",
         "Dati saņemti !!!", "Dati saņemti", "ReceivePasutijumi"},
    };
    return t[int(d)];
}

} // namespace

// The first failed check decides: its message is shown, its code returned, and the later ones are
// not reported. The same checks apply to every job, so sending stock also needs the import
// department to be set.
int EShopDarbuRamis::ParbaudaParametrus(const EShopParametri& p) const {
    const struct {
        bool kluda;
        int kods;
        const char* logs;
        const char* atslega;
        const char* teksts;
    } parbaudes[] = {
        {p.ftpVieta.isEmpty(), -1, "ExpNielsen", "btExportClick1", "Nav ievadīta FTP adrese !!!"},
        {p.ftpLietotajs.isEmpty(), -2, "ExpNielsen", "btExportClick2",
         "Nav ievadīts FTP lietotāja vārds !!!"},
        {p.ftpParole.isEmpty(), -3, "ExpNielsen", "btExportClick3", "Nav ievadīts FTP lietotāja parole !!!"},
        {p.atlikumuNodalas.isEmpty(), -4, "WWWEksports", "ParbaudaParametrus4",
         "Nav izvēlēta atlikumu nodaļa !!!"},
        {p.nodalaIn == 0, -6, "WWWEksports", "ParbaudaParametrus5", "Nav izvēlēta nodaļa, kurā importēt !!!"},
    };
    for (const auto& c : parbaudes)
        if (c.kluda) {
            if (pazinojums)
                pazinojums(TranslateLine(QLatin1String(c.logs), QLatin1String(c.atslega),
                                         QString::fromUtf8(c.teksts)));
            return c.kods;
        }
    return 1;
}

bool EShopDarbuRamis::Palaist(EShopDarbs d, const EShopParametri& p,
                              const std::function<void()>& darbinieks) {
    if (ParbaudaParametrus(p) < 0) return false;
    const DarbaTeksti& t = teksti(d);
    const auto zina = [this](const char* s) {
        if (procesaZinojums) procesaZinojums(QString::fromUtf8(s));
    };
    // A refused start returns before the flag is touched, so the job already running keeps its
    // guard.
    if (m_notiek) {
        zina(t.atteikums);
        return false;
    }
    zina(t.sakums);
    m_notiek = true;
    // A failure text left by an earlier run would otherwise turn this run into a failure.
    m_neizdevas.clear();
    // Clears the flag on return and on exception alike. It outlives the try block, so the flag is
    // still set while the callbacks below run, and a job started from one of them is refused.
    struct Notiek {
        bool& b;
        ~Notiek() { b = false; }
    } notiek{m_notiek};
    try {
        if (darbinieks) darbinieks();
    } catch (const core::Cancelled&) {
        // stopped by the user: a quiet end, and the job's moment stays where it was
        zina("Darbs pārtraukts");
        return false;
    } catch (const std::exception& e) {
        const QString teksts = dynamic_cast<const core::Error*>(&e)
                                   ? static_cast<const core::Error&>(e).message()
                                   : QString::fromLocal8Bit(e.what());
        if (procesaZinojums) procesaZinojums(teksts);
        if (kluda) kluda(QStringLiteral("TWWWEksports::") + QString::fromUtf8(t.nosaukums), teksts);
        return false;
    }
    // The worker came back without an exception but left a failure text; this must be tested
    // before the stamp is written.
    if (!m_neizdevas.isEmpty()) {
        if (procesaZinojums) procesaZinojums(m_neizdevas);
        if (statuss) statuss(m_neizdevas);
        if (pazinojums) pazinojums(m_neizdevas);
        return false;
    }
    reg::RegKey r;
    r.openKey(reg::root() + QStringLiteral("\\WWWExp"), true);
    // The stamp is the moment the job ended, not when it began; a set pulkstenis replaces the
    // system clock.
    r.writeDateTime(QLatin1String(t.zimogs), pulkstenis ? pulkstenis() : core::now());
    if (statuss) statuss(QString::fromUtf8(t.statuss));
    zina(t.beigas);
    return true;
}
