/*
 * Fills the function slots through which the document writers and the goods picker reach
 * TN_KlprecInfo. Each call builds a short-lived goods object, sets its inputs, and returns either
 * a plain row or a price. User and settings come from the registry's session at the time of the
 * call, unless the caller passes its own user.
 */
#include "app/PrecuSaites.h"
#include "common/aprekini/KlprecInfo.h"
#include "common/data/LoguRegistrs.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "dialogs/ZovadeIzveleForm.h"
#include "platform/core/Clock.h"
#include "sesija/Vaicajumi.h"

namespace {

// Copies the values out, since the goods object ends with the call that made it.
rakstitaji::RindasPrece precuSaitesRinda(const TN_KlprecInfo& p) {
    rakstitaji::RindasPrece r;
    r.ISN = p.ISN;
    r.NODOKLIS = p.NODOKLIS;
    r.PVN_REVERSS = p.PVN_REVERSS;
    r.ISSERTIF1 = p.ISSERTIF1;
    r.ARTIKULS = p.ARTIKULS;
    r.PardCena = p.PardCena;
    r.NEWIEPCENA = p.NEWIEPCENA;
    return r;
}

// An invalid date becomes the goods object's own null date; a valid one is taken at midnight.
QDateTime precuSaitesDatums(const QDate& d) {
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : TN_KlprecInfo::NullesDatums();
}

// The session the window registry hands the windows (the shell's, or a tool's of its own); null
// before there is one.
TMainFormDati* registraSesija() {
    return ProgrammasLogi().DatiJaIr();
}

// Its user and settings; before there is a session an empty user and the default settings.
const Lietotajs& sesijasLietotajs() {
    // Static because a reference to it is returned and must outlive the call.
    static const Lietotajs nav;
    const TMainFormDati* s = registraSesija();
    return s ? s->LietotajaDati() : nav;
}

const FirmasIestatijumi& sesijasFirma() {
    static const FirmasIestatijumi nav;
    const TMainFormDati* s = registraSesija();
    return s ? s->FirmasDati() : nav;
}

} // namespace

void RegistretPrecuSaites() {
    rakstitaji::PrecuAvots& a = rakstitaji::Preces();
    // The session is looked up inside the lambda, not captured, so a session opened or changed
    // after registration is used.
    a.pecIsn = [](db::Connection& c, int isn) {
        TN_KlprecInfo p(c, sesijasLietotajs(), sesijasFirma(), isn); // loaded by key in one read
        return precuSaitesRinda(p);
    };
    a.pecTeksta = [](db::Connection& c, const QString& teksts, int veids) {
        TN_KlprecInfo p(c, sesijasLietotajs(), sesijasFirma(), teksts, veids);
        return precuSaitesRinda(p);
    };
    a.pecDiviemArtikuliem = [](db::Connection& c, const QString& artikuls, const QString& artikuls2,
                               int veids) {
        TN_KlprecInfo p(c, sesijasLietotajs(), sesijasFirma(), artikuls, artikuls2, veids);
        return precuSaitesRinda(p);
    };
    a.ievietot = [](db::Connection& c, const Lietotajs& l, const rakstitaji::JaunaPrece& j) {
        TN_KlprecInfo p(c, l, sesijasFirma(), 0); // loads nothing: the insert inputs start empty
        p.ARTIKULS = j.ARTIKULS;
        p.ARTIKULS2 = j.ARTIKULS2;
        p.ARTIKULS7 = j.ARTIKULS7;
        p.GNOS = j.GNOS;
        p.MERVIENIBA = j.MERVIENIBA;
        p.NODOKLIS = j.NODOKLIS;
        p.SKKASTE = j.SKKASTE;
        p.LITRAZA = j.LITRAZA;
        p.PARDCENA1 = j.PARDCENA1;
        p.PVN_REVERSS = j.PVN_REVERSS;
        p.ISPRGRUPA = j.ISPRGRUPA;
        p.REG_NR = j.REG_NR;
        p.IDKODS = j.IDKODS;
        // The fields above are the insert's input, so they are set first; the returned row is read
        // from the same object afterwards.
        p.IevietotPreci();
        return precuSaitesRinda(p);
    };
    a.klientaCena = [](db::Connection& c, const Lietotajs& l, int prece, int klients, int nodala,
                       const QDate& datums) {
        TN_KlprecInfo p(c, l, sesijasFirma(), prece);
        p.ISKLIENT = klients;
        // Fixed at 1 here; the picker's Cena passes its own veids instead.
        p.KLIENTNODALAFLAG = 1;
        p.ISNODALA = nodala;
        p.DATUMS = precuSaitesDatums(datums);
        return p.Cena();
    };
    a.cenuSarakstaCena = [](db::Connection& c, const Lietotajs& l, int prece,
                            int cenasNr) -> std::optional<double> {
        TN_KlprecInfo p(c, l, sesijasFirma(), prece);
        p.DATUMS = precuSaitesDatums(core::today());
        p.AkcijasCena();
        // Price numbers start at 1: with five in the list, 5 reads index 4, while 0 and 6 give
        // nullopt. The list pointer is tested before its size is read.
        if (cenasNr < 1 || !p.CenuSaraksts || cenasNr > p.CenuSaraksts->size()) return std::nullopt;
        return TN_KlprecInfo::RindasVertiba(p.CenuSaraksts->at(cenasNr - 1));
    };

    TZovadeIzvele::Cena = [](qint64 prece, qint64 atslega, int veids, qint64 nodala, const QDate& datums) {
        TMainFormDati* s = registraSesija();
        // No connection is passed in here, so the session must supply it and defaults cannot
        // replace a missing one.
        if (!s) throw core::Error(QStringLiteral("Datu bāze nav pieslēgta"));
        // The keys arrive as qint64 and are narrowed, so they must fit an int.
        TN_KlprecInfo p(GalvenaisSavienojums(*s), sesijasLietotajs(), sesijasFirma(), int(prece));
        p.ISKLIENT = int(atslega);
        p.KLIENTNODALAFLAG = veids;
        p.ISNODALA = int(nodala);
        p.DATUMS = precuSaitesDatums(datums);
        return p.Cena();
    };
}
