/*
 * Connects the receipt routines of the cash registers to the windows of the program.
 * RegistretKasesCekus stores one handler per document kind in the table behind IzrCekaRutinas.
 * When a handler is called it builds a fresh CekaVide through cekaVide and passes it to the
 * routine for its register. That structure carries the session, two print options and callbacks
 * for questions, messages and the received-money dialog, so a routine reaches the user through the
 * callbacks.
 */
#include "Klasifikatori/klasifikators/SanemNauduForm.h"
#include "common/data/Lietotajs.h"
#include "common/data/LoguRegistrs.h"
#include "common/data/MainFormDati.h"
#include "documents/izrakstisana/kase/KasesCeki.h"
#include "documents/izrakstisana/kase/KasesComandPos.h"
#include "documents/izrakstisana/kase/KasesMacro.h"
#include "documents/izrakstisana/kase/KasesTikiTaka.h"
#include "documents/izrakstisana/operacijas/IzrakstIzvades.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include <QLineEdit>

namespace {

// A missing key or a missing value reads as false, so an option that was not set up counts as off.
bool izrakstOpcija(const char* vertiba) {
    reg::RegKey k;
    if (!k.openKey(reg::root() + QStringLiteral("\\IzrakstOrder"), false) ||
        !k.valueExists(QLatin1String(vertiba)))
        return false;
    return k.readBool(QLatin1String(vertiba));
}

// The received-money dialog filled for the receipt; the three slots after OK.
std::optional<std::array<CekaSlots, 3>> sanemtNaudu(QWidget* owner, db::Connection& c, double summa,
                                                    int nodala, int konts) {
    // the receipt routines run below the windows: the dialog takes the session the registry hands
    TSanemNaudu* d = GetSanemNaudu(owner, ProgrammasLogi().Dati());
    // The sum, department and account are handed over before showModal, because the dialog is
    // modal and its answers are read as soon as it returns.
    d->CekaSumma = summa;
    d->IsNodala = nodala;
    d->IsApmaksasVeids = konts;
    d->edSumma1->setText(core::format(u"%10.2f", {summa}));
    d->edSumma2->clear();
    d->edSumma3->clear();
    d->showModal(owner);
    // A result of -1 becomes nullopt, which leaves the decision to stop to the receipt routine.
    if (d->Rezultats == -1) return std::nullopt;
    std::array<CekaSlots, 3> r;
    const double summas[3] = {d->SanemtaSumma1, d->SanemtaSumma2, d->SanemtaSumma3};
    for (int i = 0; i < 3; ++i) {
        r[size_t(i)].summa = summas[i];
        // ApmaksasVeids counts the slots from 1, the array from 0, hence i + 1.
        r[size_t(i)].konts = d->ApmaksasVeids(i + 1);
        r[size_t(i)].tips =
            db::scalarValue(c, QStringLiteral("SELECT BANKAKASECITS FROM O_APMKONTI WHERE ISN = :K"),
                            {{"K", r[size_t(i)].konts}})
                .toInt();
    }
    return r;
}

// The dialog for a point-of-sale file: only the first amount is refilled; the first slot after OK
// with the amount as typed, or the sum when the text is no number.
std::optional<CekaSlots> sanemtPirmo(QWidget* owner, db::Connection& c, double summa, int nodala, int konts) {
    TSanemNaudu* d = GetSanemNaudu(owner, ProgrammasLogi().Dati());
    d->CekaSumma = summa;
    d->IsNodala = nodala;
    d->IsApmaksasVeids = konts;
    d->edSumma1->setText(core::format(u"%10.2f", {summa}));
    d->showModal(owner);
    if (d->Rezultats == -1) return std::nullopt;
    CekaSlots r;
    // The amount comes from the text of the edit, while sanemtNaudu takes the SanemtaSumma fields
    // of the dialog.
    r.summa = core::parseNumber(d->edSumma1->text()).value_or(summa);
    r.konts = d->ApmaksasVeids(1);
    r.tips = db::scalarValue(c, QStringLiteral("SELECT BANKAKASECITS FROM O_APMKONTI WHERE ISN = :K"),
                             {{"K", r.konts}})
                 .toInt();
    return r;
}

// The callbacks keep the owner pointer and a reference to the connection, and the structure points
// at the session. The result must therefore not outlive the call that supplied them; the handlers
// below build it anew for each receipt.
CekaVide cekaVide(QWidget* owner, db::Connection& c, TMainFormDati& sesija) {
    CekaVide vide;
    vide.lietotajs = sesija.LietotajaDati();
    vide.sesija = &sesija;
    vide.jautat = [](const QString& q) {
        return ui::msg().ask(q, QString(), ui::Yes | ui::No, ui::Yes, ui::Icon::Question) == ui::Yes;
    };
    vide.zina = [](const QString& t) { ui::msg().show(t); };
    vide.sanemtNaudu = [owner, &c](double s, int n, int k) { return sanemtNaudu(owner, c, s, n, k); };
    vide.sanemtPirmo = [owner, &c](double s, int n, int k) { return sanemtPirmo(owner, c, s, n, k); };
    // This option is worded as a refusal and so is negated: without the registry value the
    // client's details are on, while the comment in the next option stays off.
    vide.klientaRekviziti = !izrakstOpcija("CekaNedrukatKlRekvizitus");
    vide.komentars = izrakstOpcija("CekaDrukatKomentaru");
    return vide;
}

} // namespace

void RegistretKasesCekus() {
    // Each pair is a document kind and the dialect CeksCHD3010 gets: 7, 15 and 21 use dialect 1,
    // 10 and 20 use dialect 2. The handler copies the dialect, since it runs long after the loop
    // variable is gone.
    for (const auto& [veids, dialekts] : {std::pair{7, 1}, {15, 1}, {21, 1}, {10, 2}, {20, 2}})
        IzrCekaRutinas()[veids] = [dialekts = dialekts](db::Connection& c, TMainFormDati& s, qint64 p, int v,
                                                        QWidget* owner) {
            return CeksCHD3010(c, p, dialekts, v, cekaVide(owner, c, s));
        };
    for (const int veids : {8, 18})
        IzrCekaRutinas()[veids] = [](db::Connection& c, TMainFormDati& s, qint64 p, int v, QWidget* owner) {
            return CeksComandPos(c, p, v, cekaVide(owner, c, s));
        };
    IzrCekaRutinas()[25] = [](db::Connection& c, TMainFormDati& s, qint64 p, int v, QWidget* owner) {
        return CHD5Macro(c, p, v, cekaVide(owner, c, s));
    };
    // The table needs one signature for all handlers, so the kind is accepted here but left
    // unnamed: TikiTakaMacro takes none.
    IzrCekaRutinas()[28] = [](db::Connection& c, TMainFormDati& s, qint64 p, int, QWidget* owner) {
        return TikiTakaMacro(c, p, cekaVide(owner, c, s));
    };
}
