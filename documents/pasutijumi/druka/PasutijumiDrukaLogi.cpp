/*
 * Fills the program-wide table of print forms with one factory per order form, keyed by a text
 * name. The helper turns a class and its name into a factory, and the registration function runs
 * through the forms one after the other, building none of them itself. A form comes into being
 * only when its name is asked for, on the connection passed at that moment. The openers in
 * PasutijumuFormas.cpp use the same names and then check the class of what they get, so name and
 * class have to agree in both places.
 */
#include "documents/pasutijumi/druka/PasutijumiDrukaLogi.h"
#include "common/data/LoguRegistrs.h"
#include "common/output/DrukasFormas.h"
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

namespace {

// F needs a constructor that takes just a connection, and its unique_ptr must convert to what the
// table stores. The lambda captures nothing, so two requests for one name give two separate forms
// with no state in common. The name is read as Latin-1, so a letter outside that set, such as a
// Latvian one with a macron, would not survive the conversion.
template <class F> void registret(const char* vards) {
    ProgrammasDrukasFormas().registret(QString::fromLatin1(vards),
                                       [](db::Connection& c) { return std::make_unique<F>(c); });
}

} // namespace

// The registry argument is left unnamed because the forms go into ProgrammasDrukasFormas()
// instead. To add a form, include its header, add a line here and use the identical spelling in
// its opener. A mismatch still compiles: radit then returns null and the opener ends without
// showing anything.
void RegistretPasutijumuDrukasLogus(LoguRegistrs&) {
    // every order form by its name: its openers make it so, and a test may hand one a file printer
    registret<TPrPasutijumiRekins>("PrPasutijumiRekins");
    registret<TPrPasutijumiVirsel>("PrPasutijumiVirsel");
    registret<TPrPasutJorvast>("PrPasutJorvast");
    registret<TPrPasutRekNoPasut>("PrPasutRekNoPasut");
    // Here the class name itself ends in Form and the key keeps that ending, unlike its
    // neighbours; the opener asks for this longer spelling.
    registret<TPrPasutRekLigumsnoPasutForm>("PrPasutRekLigumsnoPasutForm");
    registret<TPrPasutHelvorn>("PrPasutHelvorn");
    registret<TPrRekinsBezAtlaides>("PrRekinsBezAtlaides");
    registret<TPrRekinsDerigTerm2>("PrRekinsDerigTerm2");
    registret<TPrRekinsWombar>("PrRekinsWombar");
    registret<TPrRekEurYfrel>("PrRekEurYfrel");
    registret<TPrSudzibas>("PrSudzibas");
    registret<TPrAutoPasut>("PrAutoPasut");
    registret<TPrPasutZukor>("PrPasutZukor");
    registret<TPrPasutDromlin>("PrPasutDromlin");
    registret<TPrPasutWombar>("PrPasutWombar");
    registret<TPrPasutNorbek>("PrPasutNorbek");
    registret<TPrPasut_1_2Artik>("PrPasut_1_2Artik");
    registret<TPrPasut_1_7Artik>("PrPasut_1_7Artik");
    registret<TPrAngliski>("PrAngliski");
    registret<TPrAngliskiTezvor>("PrAngliskiTezvor");
    registret<TPrPasutBilde>("PrPasutBilde");
    registret<TPrPasutPelvin>("PrPasutPelvin");
    registret<TPrCenuPiedavajumsYfrel>("PrCenuPiedavajumsYfrel");
    registret<TPrPasutCenuLapa>("PrPasutCenuLapa");
    registret<TPrLigumaPielikums>("PrLigumaPielikums");
    registret<TPrParadaApstiptin>("PrParadaApstiptin");
    registret<TPrPasutPalodzes>("PrPasutPalodzes");
    registret<TPrPasutSaraksts>("PrPasutSaraksts");
    registret<TPrPasutSarQuostel>("PrPasutSarQuostel");
    registret<TPrPasRavendo>("PrPasRavendo");
    registret<TPrPasutNobideNoDefCenam>("PrPasutNobideNoDefCenam");
    registret<TPrPasutPasizmDRNAkcize>("PrPasutPasizmDRNAkcize");
    registret<TPrPasutPzSalidzin>("PrPasutPzSalidzin");
    registret<TPrPasutGrafiks>("PrPasutGrafiks");
    registret<TPrNepasutitsVirsel>("PrNepasutitsVirsel");
    registret<TPrIzdarPasutVirsel>("PrIzdarPasutVirsel");
    registret<TPrIzdarPasutVirselNodala>("PrIzdarPasutVirselNodala");
    registret<TPrPasutVirselSortim>("PrPasutVirselSortim");
    registret<TPrPasutPiegad>("PrPasutPiegad");
}

// Passes the function by address under the library's name, so the signature must stay as the
// header declares it, even though the argument goes unused.
ZOVADE_LOGI(documents_pasutijumi_druka, &RegistretPasutijumuDrukasLogus);
