/*
 * Connects requests to print an order document with the form classes that produce them.
 * Registration stores small openers, keyed either by a PasutijumaForma value or by the type of a
 * window's input structure. When one runs, it has the form made by name, copies the request into
 * the form's public fields and then previews or prints its report, in that order, because the
 * report runs inside the last call. The form belongs to the opener and is destroyed when the
 * opener returns. The cost calculation goes one step further: after its preview it may offer to
 * rewrite prices from the figures just computed.
 */
#include "documents/pasutijumi/druka/PasutijumuFormas.h"

#include "common/data/Accessors.h"
#include "common/data/Kludas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/output/DrukasFormas.h"
#include "common/output/DrukasSesija.h"
#include "documents/pasutijumi/PasutijumiDati.h"
#include "documents/pasutijumi/PasutijumuDrukas.h"
#include "documents/pasutijumi/druka/PrAngliskiForm.h"
#include "documents/pasutijumi/druka/PrAngliskiTezvorForm.h"
#include "documents/pasutijumi/druka/PrAutoPasutForm.h"
#include "documents/pasutijumi/druka/PrCenuPiedavajumsYfrelForm.h"
#include "documents/pasutijumi/druka/PrIzdarPasutVirselForm.h"
#include "documents/pasutijumi/druka/PrIzdarPasutVirselNodalaForm.h"
#include "documents/pasutijumi/druka/PrLigumaPielikumsForm.h"
#include "documents/pasutijumi/druka/PrNepasutitsVirselForm.h"
#include "documents/pasutijumi/druka/PrParadaApstiptinForm.h"
#include "documents/pasutijumi/druka/PrPasRavendoForm.h"
#include "documents/pasutijumi/druka/PrPasutBildeForm.h"
#include "documents/pasutijumi/druka/PrPasutCenuLapaForm.h"
#include "documents/pasutijumi/druka/PrPasutDromlinForm.h"
#include "documents/pasutijumi/druka/PrPasutGrafiksForm.h"
#include "documents/pasutijumi/druka/PrPasutHelvornForm.h"
#include "documents/pasutijumi/druka/PrPasutJorvastForm.h"
#include "documents/pasutijumi/druka/PrPasutNobideNoDefCenamForm.h"
#include "documents/pasutijumi/druka/PrPasutNorbekForm.h"
#include "documents/pasutijumi/druka/PrPasutPalodzesForm.h"
#include "documents/pasutijumi/druka/PrPasutPasizmDRNAkcizeForm.h"
#include "documents/pasutijumi/druka/PrPasutPelvinForm.h"
#include "documents/pasutijumi/druka/PrPasutPiegadForm.h"
#include "documents/pasutijumi/druka/PrPasutPzSalidzinForm.h"
#include "documents/pasutijumi/druka/PrPasutRekLigumsnoPasutForm.h"
#include "documents/pasutijumi/druka/PrPasutRekNoPasutForm.h"
#include "documents/pasutijumi/druka/PrPasutSarQuostelForm.h"
#include "documents/pasutijumi/druka/PrPasutSarakstsForm.h"
#include "documents/pasutijumi/druka/PrPasutVirselSortimForm.h"
#include "documents/pasutijumi/druka/PrPasutWombarForm.h"
#include "documents/pasutijumi/druka/PrPasutZukorForm.h"
#include "documents/pasutijumi/druka/PrPasut_1_2ArtikForm.h"
#include "documents/pasutijumi/druka/PrPasut_1_7ArtikForm.h"
#include "documents/pasutijumi/druka/PrPasutijumiRekinsForm.h"
#include "documents/pasutijumi/druka/PrPasutijumiVirselForm.h"
#include "documents/pasutijumi/druka/PrRekEurYfrelForm.h"
#include "documents/pasutijumi/druka/PrRekinsBezAtlaidesForm.h"
#include "documents/pasutijumi/druka/PrRekinsDerigTerm2Form.h"
#include "documents/pasutijumi/druka/PrRekinsWombarForm.h"
#include "documents/pasutijumi/druka/PrSudzibasForm.h"
#include "platform/core/Error.h"
#include "platform/ui/Messages.h"

namespace {

// The form of that name on the window's connection, handed the user and firm settings; null when no
// form of this class is registered under the name.
template <class F> std::unique_ptr<F> radit(const char* vards, const DrukasVide& v) {
    // The table hands back the base class, while the openers need the fields of F, hence the
    // checked cast below. A null result from the table passes through the cast as null, so an
    // unknown name and a wrong class end the same way.
    std::unique_ptr<TDrukasForma> f = RaditDrukasFormu(QString::fromLatin1(vards), v.savienojums);
    auto* t = dynamic_cast<F*>(f.get());
    // On a class mismatch f still owns the form and destroys it on return, so nothing leaks.
    if (!t) return nullptr;
    // Ownership moves from the base pointer to the typed one. Without the release, both pointers
    // would delete the same form; nothing between the two lines can throw, so the form is never
    // left without an owner.
    f.release();
    std::unique_ptr<F> r(t);
    // The session is set before the caller sees the form, so an opener can fill in its own fields
    // and run the report straight away.
    UzstaditSesiju(*r, v.lietotajs, v.firma);
    return r;
}

// Shows the form's report, or prints it at once in the copies asked.
void izvadit(TDrukasForma& f, QWidget* owner, const PasutijumaDruka& d) {
    // Both branches use the report inside f, which the calling opener still owns. Fields set after
    // this call would come too late for the output.
    if (d.uzPrinteri) {
        // A count of zero or less becomes one copy: 0 and -2 both give 1, while 3 stays 3. The
        // count applies to direct printing only; the preview branch leaves the printer's setting
        // alone.
        f.QuickRep1.printer.copies = qMax(1, d.kopijas);
        f.QuickRep1.print();
    } else {
        f.QuickRep1.preview(owner);
    }
}

// The invoices from an order: the order and, for the contract form, all goods groups.
template <class F>
void rekinsNoPasutijuma(const char* vards, QWidget* owner, const DrukasVide& v, const PasutijumaDruka& d) {
    // F must have both PasutijumaIsn and ZovadeGrupa, which is why this helper stands apart from
    // tikaiPasutijums; a form lacking the group field would not compile here.
    const std::unique_ptr<F> f = radit<F>(vards, v);
    // A null form ends the opener without a message. The same test follows each radit call in this
    // file, since the next line would otherwise dereference null.
    if (!f) return;
    f->PasutijumaIsn = d.pasutijums;
    // The group value is handed over unchanged, and it is up to the form whether it matters.
    f->ZovadeGrupa = d.grupa;
    izvadit(*f, owner, d);
}

// A form that takes the order alone.
template <class F>
void tikaiPasutijums(const char* vards, QWidget* owner, const DrukasVide& v, const PasutijumaDruka& d) {
    // Only the order key, the copies and the printer switch of the request are used. Whatever else
    // the caller filled in, such as the line order or the filter, has no effect on forms opened
    // this way.
    const std::unique_ptr<F> f = radit<F>(vards, v);
    if (!f) return;
    f->PasutijumaIsn = d.pasutijums;
    izvadit(*f, owner, d);
}

// An invoice item that the register lets through without lines refuses the order here, as the other
// invoice items do.
bool irRindas(db::Connection& c, int pasutijums) {
    // An order with at least one printable line passes silently. Otherwise the user gets the
    // message and the caller must stop; both callers test this before making the form, so a
    // refused order builds no report.
    if (PasutijumaRindaDrukai(c, pasutijums)) return true;
    ui::msg().show(TranslateLine(QStringLiteral("Pasutijumi"), QStringLiteral("BtPrintClick1"),
                                 QStringLiteral("Pasūtījumā nav datu, drukāt nevar !!!")));
    return false;
}

} // namespace

// Runs as the after-preview step of the cost calculation. The steps go from cheapest to final:
// mode, rights, the user's consent, the order's number and date, and last the rewrite. Leaving at
// any earlier step changes no price.
void PiedavatPasizmaksasCenas(TPrPasutPasizmDRNAkcize& f) {
    // Mode 1 is a calculation only, so its preview closes without a question. The hook can
    // therefore be attached in both modes, with the decision kept here.
    if (f.Rezims != 2) return;
    // a user whose rights refuse the rewrite is told so instead of being asked
    const Lietotajs l = FormasLietotajs(f);
    // The rewrite touches both the goods list and the order, so both rights are needed before the
    // question is put. The first refusal ends the loop: a user lacking both sees only the message
    // about goods.
    for (RakstitajaVeids v : {RakstitajaVeids::Preces, RakstitajaVeids::Pasutijumi})
        if (!VarRakstit(l, v, Darbiba::Labot)) {
            ui::msg().show(AtteikumaZina(v, Darbiba::Labot));
            return;
        }
    // No is the preset button, and any answer other than Yes leaves the prices as they are, so a
    // stray Enter key cannot start the rewrite.
    if (ui::msg().ask(
            TranslateLine(QStringLiteral("PrPasutPasizmDRNAkcize"), QStringLiteral("QuickRep1AfterPreviewQ1"),
                          QStringLiteral("Vai tiešām vēlaties veikt preču saraksta 3. cenas un pasūtījuma "
                                         "cenu maiņu ?")),
            QString(), ui::Yes | ui::No, ui::No, ui::Icon::Question) != ui::Yes)
        return;
    // the order as the orders window shows it names the line changes in the log
    QString numurs = f.Aprekins.numurs;
    // Number and date start from the calculation, which covers the case where the orders window's
    // data is absent, closed or empty.
    QDate datums = f.Aprekins.datums;
    // The order of the tests matters: the pointer comes first because the data module may not
    // exist, and the dataset must be open before its emptiness and fields are asked for. Number
    // and date are replaced together, so the log never mixes one source with the other.
    if (PasutijumiDati && PasutijumiDati->O_PAVADZ.active() && !PasutijumiDati->O_PAVADZ.isEmpty()) {
        numurs = PasutijumiDati->O_PAVADZ.field(u"NR_PAVADZ").asString();
        datums = PasutijumiDati->O_PAVADZ.field(u"DATUMS").asDate();
    }
    // This runs from the report's preview hook, so a database or rule error raised as core::Error
    // is reported here and does not travel out through the preview. Exceptions of other types are
    // not caught.
    try {
        // Works from the figures the form already holds in Aprekins, the same ones the preview was
        // built on, and on the form's own connection.
        MainitPasizmaksasCenas(f.Savienojums(), l, f.Aprekins, numurs, datums);
    } catch (const core::Error& e) {
        // nothing of the rewrite was kept
        FormasKluda(f, QStringLiteral("TPrPasutPasizmDRNAkcize::QuickRep1AfterPreview"), e.message(),
                    e.detail());
    }
}

// Builds no form; it only stores openers for later. The stored lambdas capture nothing, so what
// they know of the window, connection, user and request arrives as arguments at each call. A new
// order form needs an entry here and one under the same name in RegistretPasutijumuDrukasLogus.
void RegistretPasutijumuFormas() {
    using V = DrukasVide;
    // The opener that passes on the most options. Each is copied as the caller set it, so a new
    // option of this invoice needs its own line before izvadit, or the form prints with its
    // default.
    IestatitPasutijumaFormu(PasutijumaForma::PrPasutijumiRekins,
                            [](QWidget* owner, const V& v, const PasutijumaDruka& d) {
                                const auto f = radit<TPrPasutijumiRekins>("PrPasutijumiRekins", v);
                                if (!f) return;
                                f->PasutijumaIsn = d.pasutijums;
                                // The print kind goes through unfiltered, unlike in the
                                // PrRekinsWombar opener, which folds it to 1 or 2.
                                f->DrukasVeids = d.veids;
                                f->RekvizitiNo = d.rekviziti;
                                f->CenaArAtlaidi = d.arAtlaidi;
                                f->ApstiprinatieDaudzumi = d.apstiprinatie;
                                f->Elektroniski = d.eDokuments;
                                f->BezIzsniedzeja = d.bezIzsniedzeja;
                                f->RinduKartiba = d.rinduKartiba;
                                izvadit(*f, owner, d);
                            });
    IestatitPasutijumaFormu(PasutijumaForma::PrPasutijumiVirsel,
                            [](QWidget* owner, const V& v, const PasutijumaDruka& d) {
                                const auto f = radit<TPrPasutijumiVirsel>("PrPasutijumiVirsel", v);
                                if (!f) return;
                                f->PasutijumaIsn = d.pasutijums;
                                // Of the invoice's options only the line order applies to this
                                // form; the rest of the request is ignored.
                                f->RinduKartiba = d.rinduKartiba;
                                izvadit(*f, owner, d);
                            });
    IestatitPasutijumaFormu(PasutijumaForma::PrPasutJorvast,
                            [](QWidget* o, const V& v, const PasutijumaDruka& d) {
                                // Uses the order-only helper, so a goods group in the request has
                                // no effect here, while the next three invoices do receive it.
                                tikaiPasutijums<TPrPasutJorvast>("PrPasutJorvast", o, v, d);
                            });
    IestatitPasutijumaFormu(PasutijumaForma::PrPasutRekNoPasut,
                            [](QWidget* o, const V& v, const PasutijumaDruka& d) {
                                rekinsNoPasutijuma<TPrPasutRekNoPasut>("PrPasutRekNoPasut", o, v, d);
                            });
    IestatitPasutijumaFormu(
        PasutijumaForma::PrPasutRekLigumsnoPasutForm, [](QWidget* o, const V& v, const PasutijumaDruka& d) {
            rekinsNoPasutijuma<TPrPasutRekLigumsnoPasutForm>("PrPasutRekLigumsnoPasutForm", o, v, d);
        });
    IestatitPasutijumaFormu(PasutijumaForma::PrPasutHelvorn,
                            [](QWidget* o, const V& v, const PasutijumaDruka& d) {
                                rekinsNoPasutijuma<TPrPasutHelvorn>("PrPasutHelvorn", o, v, d);
                            });
    IestatitPasutijumaFormu(PasutijumaForma::PrRekinsBezAtlaides,
                            [](QWidget* o, const V& v, const PasutijumaDruka& d) {
                                tikaiPasutijums<TPrRekinsBezAtlaides>("PrRekinsBezAtlaides", o, v, d);
                            });
    IestatitPasutijumaFormu(PasutijumaForma::PrRekinsDerigTerm2,
                            [](QWidget* o, const V& v, const PasutijumaDruka& d) {
                                tikaiPasutijums<TPrRekinsDerigTerm2>("PrRekinsDerigTerm2", o, v, d);
                            });
    IestatitPasutijumaFormu(PasutijumaForma::PrRekinsWombar,
                            [](QWidget* o, const V& v, const PasutijumaDruka& d) {
                                // The check stands before radit, so an order without lines ends
                                // with the message and no form is made.
                                if (!irRindas(v.savienojums, d.pasutijums)) return;
                                const auto f = radit<TPrRekinsWombar>("PrRekinsWombar", v);
                                if (!f) return;
                                f->PasutijumaIsn = d.pasutijums;
                                // Only 2 selects the second kind. Any other value falls back to
                                // the first, so 0, 1 and 3 all give 1 and the form never receives
                                // an unknown kind.
                                f->RekinaVeids = d.veids == 2 ? 2 : 1;
                                izvadit(*f, o, d);
                            });
    IestatitPasutijumaFormu(PasutijumaForma::PrRekEurYfrel,
                            [](QWidget* o, const V& v, const PasutijumaDruka& d) {
                                // The same line check as for PrRekinsWombar, after which the form
                                // needs nothing more than the order.
                                if (irRindas(v.savienojums, d.pasutijums))
                                    tikaiPasutijums<TPrRekEurYfrel>("PrRekEurYfrel", o, v, d);
                            });
    IestatitPasutijumaFormu(PasutijumaForma::PrSudzibas,
                            [](QWidget* o, const V& v, const PasutijumaDruka& d) {
                                const auto f = radit<TPrSudzibas>("PrSudzibas", v);
                                if (!f) return;
                                // This form works from a filter and not from one order: the
                                // request's conditions go in, and its order key is not read.
                                f->PasutijumuFiltrs = d.nosacijumi;
                                izvadit(*f, o, d);
                            });
    // the fixed-layout order forms: the order alone, the 1st/7th-article form also its article switch
    const std::pair<PasutijumaForma, void (*)(QWidget*, const V&, const PasutijumaDruka&)> fiksetas[] = {
        {PasutijumaForma::PrAutoPasut,
         [](QWidget* o, const V& v, const PasutijumaDruka& d) {
             tikaiPasutijums<TPrAutoPasut>("PrAutoPasut", o, v, d);
         }},
        {PasutijumaForma::PrPasutZukor,
         [](QWidget* o, const V& v, const PasutijumaDruka& d) {
             tikaiPasutijums<TPrPasutZukor>("PrPasutZukor", o, v, d);
         }},
        {PasutijumaForma::PrPasutDromlin,
         [](QWidget* o, const V& v, const PasutijumaDruka& d) {
             tikaiPasutijums<TPrPasutDromlin>("PrPasutDromlin", o, v, d);
         }},
        {PasutijumaForma::PrPasutWombar,
         [](QWidget* o, const V& v, const PasutijumaDruka& d) {
             tikaiPasutijums<TPrPasutWombar>("PrPasutWombar", o, v, d);
         }},
        {PasutijumaForma::PrPasutNorbek,
         [](QWidget* o, const V& v, const PasutijumaDruka& d) {
             tikaiPasutijums<TPrPasutNorbek>("PrPasutNorbek", o, v, d);
         }},
        {PasutijumaForma::PrPasut_1_2Artik,
         [](QWidget* o, const V& v, const PasutijumaDruka& d) {
             tikaiPasutijums<TPrPasut_1_2Artik>("PrPasut_1_2Artik", o, v, d);
         }},
        {PasutijumaForma::PrPasut_1_7Artik,
         [](QWidget* o, const V& v, const PasutijumaDruka& d) {
             // Written out because of the extra article switch, which the order-only helper would
             // drop without notice.
             const auto f = radit<TPrPasut_1_7Artik>("PrPasut_1_7Artik", v);
             if (!f) return;
             f->Artikuli3un4 = d.artikuli34;
             f->PasutijumaIsn = d.pasutijums;
             izvadit(*f, o, d);
         }},
        // the English, picture and packing forms: the order alone
        {PasutijumaForma::PrAngliski,
         [](QWidget* o, const V& v, const PasutijumaDruka& d) {
             tikaiPasutijums<TPrAngliski>("PrAngliski", o, v, d);
         }},
        {PasutijumaForma::PrAngliskiTezvor,
         [](QWidget* o, const V& v, const PasutijumaDruka& d) {
             tikaiPasutijums<TPrAngliskiTezvor>("PrAngliskiTezvor", o, v, d);
         }},
        {PasutijumaForma::PrPasutBilde,
         [](QWidget* o, const V& v, const PasutijumaDruka& d) {
             tikaiPasutijums<TPrPasutBilde>("PrPasutBilde", o, v, d);
         }},
        {PasutijumaForma::PrPasutPelvin,
         [](QWidget* o, const V& v, const PasutijumaDruka& d) {
             tikaiPasutijums<TPrPasutPelvin>("PrPasutPelvin", o, v, d);
         }},
        // the price offer, price sheet, contract annex and the undelivered-goods notice: the order alone
        {PasutijumaForma::PrCenuPiedavajumsYfrel,
         [](QWidget* o, const V& v, const PasutijumaDruka& d) {
             tikaiPasutijums<TPrCenuPiedavajumsYfrel>("PrCenuPiedavajumsYfrel", o, v, d);
         }},
        {PasutijumaForma::PrPasutCenuLapa,
         [](QWidget* o, const V& v, const PasutijumaDruka& d) {
             tikaiPasutijums<TPrPasutCenuLapa>("PrPasutCenuLapa", o, v, d);
         }},
        {PasutijumaForma::PrLigumaPielikums,
         [](QWidget* o, const V& v, const PasutijumaDruka& d) {
             tikaiPasutijums<TPrLigumaPielikums>("PrLigumaPielikums", o, v, d);
         }},
        {PasutijumaForma::PrParadaApstiptin,
         [](QWidget* o, const V& v, const PasutijumaDruka& d) {
             tikaiPasutijums<TPrParadaApstiptin>("PrParadaApstiptin", o, v, d);
         }},
        {PasutijumaForma::PrPasutPalodzes,
         [](QWidget* o, const V& v, const PasutijumaDruka& d) {
             // Takes the request's set of orders, not the single order key, so a caller that fills
             // in only pasutijums gives this form nothing to work from.
             const auto f = radit<TPrPasutPalodzes>("PrPasutPalodzes", v);
             if (!f) return;
             f->Pasutijumi = d.pasutijumi;
             izvadit(*f, o, d);
         }},
    };
    // The entries are plain function pointers made from lambdas without captures. They stay valid
    // after this local array is gone, and a lambda that captured something would not fit the
    // array's type.
    for (const auto& [forma, atvert] : fiksetas)
        IestatitPasutijumaFormu(forma, atvert);

    // the lists: a new form each time, so the day list never marks what an earlier list asked
    IestatitPasutijumaFormu(PasutijumaForma::PrPasutSaraksts,
                            [](QWidget* o, const V& v, const PasutijumaDruka& d) {
                                const auto f = radit<TPrPasutSaraksts>("PrPasutSaraksts", v);
                                if (!f) return;
                                f->Pasutijumi = d.pasutijumi;
                                f->Nosacijumi = d.nosacijumi;
                                // Passes on the caller's wish to change the orders' status. Of the
                                // openers here only this one reads mainitStatusu, so no other list
                                // receives it.
                                f->AtzimetAtkrautus = d.mainitStatusu;
                                izvadit(*f, o, d);
                            });
    IestatitPasutijumaFormu(PasutijumaForma::PrPasutSarQuostel,
                            [](QWidget* o, const V& v, const PasutijumaDruka& d) {
                                const auto f = radit<TPrPasutSarQuostel>("PrPasutSarQuostel", v);
                                if (!f) return;
                                // A single day drives this list; the date range and the conditions
                                // in the request are left unread.
                                f->Datums = d.diena;
                                izvadit(*f, o, d);
                            });
    IestatitPasutijumaFormu(PasutijumaForma::PrPasRavendo,
                            [](QWidget* o, const V& v, const PasutijumaDruka& d) {
                                const auto f = radit<TPrPasRavendo>("PrPasRavendo", v);
                                if (!f) return;
                                // Two separate ranges follow, one of dates and one of terms. The
                                // bounds are copied as given, with no check here that the start
                                // lies before the end.
                                f->DatumsNo = d.datumsNo;
                                f->DatumsLidz = d.datumsLidz;
                                f->TerminsNo = d.terminsNo;
                                f->TerminsLidz = d.terminsLidz;
                                // the filter offers no shipping state (its order kind is another thing): all
                                // orders
                                f->IzpildesStatuss = -1;
                                f->AgentaIsn = d.agents;
                                f->KlientaIsn = d.klients;
                                izvadit(*f, o, d);
                            });
    IestatitPasutijumaFormu(PasutijumaForma::PrPasutNobideNoDefCenam,
                            [](QWidget* o, const V& v, const PasutijumaDruka& d) {
                                const auto f = radit<TPrPasutNobideNoDefCenam>("PrPasutNobideNoDefCenam", v);
                                if (!f) return;
                                f->Nosacijumi = d.nosacijumi;
                                // The heading comes from the caller together with the conditions,
                                // so the two should describe the same selection.
                                f->Virsraksts = d.virsraksts;
                                izvadit(*f, o, d);
                            });
    // the cost calculation: mode 1 from the line prices, 2 from the third sale price with the rewrite
    IestatitPasutijumaFormu(PasutijumaForma::PrPasutPasizmDRNAkcize,
                            [](QWidget* o, const V& v, const PasutijumaDruka& d) {
                                const auto f = radit<TPrPasutPasizmDRNAkcize>("PrPasutPasizmDRNAkcize", v);
                                if (!f) return;
                                f->PasutijumaIsn = d.pasutijums;
                                // Folded like the invoice kind above: 2 stays 2, anything else
                                // becomes 1. This matters more here, because mode 2 is the one
                                // that leads to the offer to rewrite prices.
                                f->Rezims = d.veids == 2 ? 2 : 1;
                                // once its preview closes; a run that failed shows none and asks nothing
                                TPrPasutPasizmDRNAkcize* forma = f.get();
                                // The hook must be attached before izvadit, since the preview runs
                                // inside that call. It holds a plain pointer because it lives in
                                // the form's own report: an owning one would make the form keep
                                // itself alive, and f cannot be copied anyway. The pointer stays
                                // good because f is destroyed only after izvadit has returned.
                                f->QuickRep1.afterPreview = [forma] { PiedavatPasizmaksasCenas(*forma); };
                                izvadit(*f, o, d);
                            });
    // the comparison window's report
    IevadesFormasSlot<PrPasutPzSalidzinIevade>() = [](QWidget* o, const V& v,
                                                      const PrPasutPzSalidzinIevade& i) {
        // From here on the openers are found by the type of their input, one slot per type, and
        // assigning a slot again would replace its opener. They call preview directly and skip
        // izvadit, so these reports have no copy count and no straight-to-printer path from here.
        const auto f = radit<TPrPasutPzSalidzin>("PrPasutPzSalidzin", v);
        if (!f) return;
        // The input and the form name the same things differently, so the fields are paired by
        // hand; a new input member reaches the report only when a line is added here.
        f->PasutijumuSaraksts = i.PasutijumuISN;
        f->PavadzimjuSaraksts = i.PavadzimjuISN;
        f->NodalaIsn = i.NodalasISN;
        f->IrPircejs = i.Pircejs;
        f->QuickRep1.preview(o);
    };
    // the order schedule window's print
    IevadesFormasSlot<PrPasutGrafiksIevade>() = [](QWidget* o, const V& v, const PrPasutGrafiksIevade& i) {
        const auto f = radit<TPrPasutGrafiks>("PrPasutGrafiks", v);
        if (!f) return;
        // The whole input goes over in one assignment, so a member added to the structure reaches
        // the form without a change in this opener.
        f->Ievade = i;
        f->QuickRep1.preview(o);
    };
    // the supplier-ordering windows' reports
    IevadesFormasSlot<PrNepasutitsVirselIevade>() = [](QWidget* o, const V& v,
                                                       const PrNepasutitsVirselIevade& i) {
        const auto f = radit<TPrNepasutitsVirsel>("PrNepasutitsVirsel", v);
        if (!f) return;
        // The form holds the complete input before the preview starts, as the report reads it only
        // from there.
        f->Ievade = i;
        f->QuickRep1.preview(o);
    };
    IevadesFormasSlot<PrIzdarPasutVirselIevade>() = [](QWidget* o, const V& v,
                                                       const PrIzdarPasutVirselIevade& i) {
        const auto f = radit<TPrIzdarPasutVirsel>("PrIzdarPasutVirsel", v);
        if (!f) return;
        // Pairs that are easy to mix up: Prece fills ZovadeIsn, while Piegadatajs fills
        // KlientaIsn, with PiegadatajuRezims beside it as KlientuAtlase. A swap of two keys might
        // still compile and would give a wrong report without an error.
        f->ZovadeIsn = i.Prece;
        f->KlientaIsn = i.Piegadatajs;
        f->KlientuAtlase = i.PiegadatajuRezims;
        f->NodaluGrupa = i.Grupa;
        f->DatumsNo = i.No;
        f->DatumsLidz = i.Lidz;
        f->ArAtlikumiem = i.Atlikumi;
        f->Nodala1 = i.Nodala1;
        f->Nodala2 = i.Nodala2;
        // A second group field besides NodaluGrupa, which takes its value from Grupa. The two come
        // from different input members and must not be merged.
        f->NodaluGrupa2 = i.NodaluGrupa2;
        f->QuickRep1.preview(o);
    };
    IevadesFormasSlot<PrIzdarPasutVirselNodalaIevade>() = [](QWidget* o, const V& v,
                                                             const PrIzdarPasutVirselNodalaIevade& i) {
        const auto f = radit<TPrIzdarPasutVirselNodala>("PrIzdarPasutVirselNodala", v);
        if (!f) return;
        // The narrower sibling of the opener above: one department, the supplier choice and the
        // period. The department goes into NodalaIsn here, whereas the other form has Nodala1 and
        // Nodala2.
        f->NodalaIsn = i.Nodala;
        f->KlientaIsn = i.Piegadatajs;
        f->KlientuAtlase = i.PiegadatajuRezims;
        f->DatumsNo = i.No;
        f->DatumsLidz = i.Lidz;
        f->QuickRep1.preview(o);
    };
    IevadesFormasSlot<PrPasutVirselSortimIevade>() = [](QWidget* o, const V& v,
                                                        const PrPasutVirselSortimIevade& i) {
        const auto f = radit<TPrPasutVirselSortim>("PrPasutVirselSortim", v);
        if (!f) return;
        // Set before the preview, like the fields in the other openers; a form shown first would
        // run on its default input.
        f->Ievade = i;
        f->QuickRep1.preview(o);
    };
    IevadesFormasSlot<PrPasutPiegadIevade>() = [](QWidget* o, const V& v, const PrPasutPiegadIevade& i) {
        // As in the other openers, the form lives only for this call. Its report must be finished
        // with when preview returns, because f then destroys both.
        const auto f = radit<TPrPasutPiegad>("PrPasutPiegad", v);
        if (!f) return;
        f->Ievade = i;
        f->QuickRep1.preview(o);
    };
}
