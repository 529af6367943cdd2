#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"

namespace {
AtteikumaTeksts t(const char* forma, const char* atslega, const char* teksts) {
    return {QString::fromLatin1(forma), QString::fromLatin1(atslega), QString::fromUtf8(teksts)};
}
const AtteikumaTeksts mainitDatus = t("o_parpav", "ZovadeSadal1", "Jums nav tiesību mainīt datus !!!");
} // namespace

const std::vector<RakstitajaTiesibas>& RakstitajuTiesibas() {
    static const std::vector<RakstitajaTiesibas> tabula = {
        {RakstitajaVeids::Sanemsana,
         QStringLiteral("11"),
         {QStringLiteral("TO_preceTable")},
         t("o_pavadz", "FimkorTiesibas1", "Jums nav tiesību veidot saņemšanas pavadzīmes !!!"),
         t("o_pavadz", "ApvienotTiesibas", "Jums nav tiesību labot un dzēst saņemšanas pavadzīmes !!!"),
         t("o_pavadz", "ApvienotTiesibas", "Jums nav tiesību labot un dzēst saņemšanas pavadzīmes !!!")},
        {RakstitajaVeids::Izrakstisana,
         QStringLiteral("18"),
         {QStringLiteral("TO_prcoutTable")},
         t("TPardotVisuAtlikumi", "btIzrakstitClick2", "Jums nav tiesību izrakstīt jaunas pavadzīmes !!!"),
         mainitDatus,
         mainitDatus},
        {RakstitajaVeids::Parvietosana,
         QStringLiteral("13"),
         {QStringLiteral("TO_parpavTable")},
         t("o_pavadz", "ParvietotVisuTiesibas", "Jums nav tiesību veidot pārvietošanas pavadzīmes !!!"),
         mainitDatus,
         mainitDatus},
        {RakstitajaVeids::Atgriezsana,
         QStringLiteral("16"),
         {QStringLiteral("TO_atgpavTable")},
         t("o_pavadz", "IzveidotAtgrTiesibas", "Jums nav tiesību veidot atgriešanas pavadzīmes !!!"),
         mainitDatus,
         mainitDatus},
        {RakstitajaVeids::Parcenosana,
         QStringLiteral("14"),
         {QStringLiteral("TO_parcpvTable")},
         t("Parcenosana", "BtNewClick12", "Jums nav tiesību veidot jaunus pārcenošanas aktus !!!"),
         mainitDatus,
         mainitDatus},
        {RakstitajaVeids::Inventarizacija,
         QStringLiteral("15"),
         {},
         t("TAtlikumi", "AutoIevadeT1", "Jums nav tiesību labot inventarizācijas aktus !!!"),
         t("TAtlikumi", "AutoIevadeT1", "Jums nav tiesību labot inventarizācijas aktus !!!"),
         t("TAtlikumi", "ApvienotTiesibas1", "Jums nav tiesību labot un dzēst inventarizācijas aktus !!!")},
        {RakstitajaVeids::Pasutijumi,
         QStringLiteral("17"),
         {QStringLiteral("TO_paspavTable")},
         t("PasutijumuStatus", "btMainitClick3", "Jums nav tiesību labot pasūtījumus !!!"),
         t("PasutijumuStatus", "btMainitClick3", "Jums nav tiesību labot pasūtījumus !!!"),
         t("Pasutijumi", "ApvienotIezimetos5", "Jums nav tiesību dzēst pasūtījumus !!!")},
        {RakstitajaVeids::Apmaksas,
         QStringLiteral("12"),
         {},
         t("TApmaksasNoBankuFailiem", "ApmaksatTiesibas", "Jums nav tiesību veidot apmaksas !!!"),
         t("MainaIsPavadz", "btMainitClick3", "Jums nav tiesību labot apmaksas !!!"),
         t("MainaIsPavadz", "btMainitClick3", "Jums nav tiesību labot apmaksas !!!")},
        {RakstitajaVeids::Preces,
         QStringLiteral("00"),
         {},
         t("n_klprec", "TiesJaunasPreces1", "Jums nav tiesību ievadīt jaunas preces !!!"),
         t("n_klprec", "TiesLabotPreces1", "Jums nav tiesību labot preces !!!"),
         t("n_klprec", "TiesLabotPreces1", "Jums nav tiesību labot preces !!!")},
        {RakstitajaVeids::Klienti, QStringLiteral("01"), {}, mainitDatus, mainitDatus, mainitDatus},
        // the levelling writes the sales and receiving waybills that even the stock out under its own
        // right, as a clerk without the sales right may be the one who closes the stock-taking
        {RakstitajaVeids::Izlidzinasana,
         QStringLiteral("53"),
         {},
         mainitDatus,
         mainitDatus,
         mainitDatus,
         int(Darbiba::Labot)},
        // the promotions due are put in force by their own window's run, at a start too
        {RakstitajaVeids::AkcijuParcenosana,
         QStringLiteral("76"),
         {},
         mainitDatus,
         mainitDatus,
         mainitDatus,
         int(Darbiba::Labot)},
        // the currencies' window greys its commands without words of its own
        {RakstitajaVeids::Valutas, QStringLiteral("08"), {}, mainitDatus, mainitDatus, mainitDatus},
        // a receipt records a new sale or return at the register: who may make payments prints it
        {RakstitajaVeids::FiskalieCeki,
         QStringLiteral("12"),
         {},
         t("TApmaksasNoBankuFailiem", "ApmaksatTiesibas", "Jums nav tiesību veidot apmaksas !!!"),
         t("TApmaksasNoBankuFailiem", "ApmaksatTiesibas", "Jums nav tiesību veidot apmaksas !!!"),
         t("TApmaksasNoBankuFailiem", "ApmaksatTiesibas", "Jums nav tiesību veidot apmaksas !!!")},
        {RakstitajaVeids::Lietotaji, QStringLiteral("34"), {}, mainitDatus, mainitDatus, mainitDatus},
    };
    return tabula;
}

const RakstitajaTiesibas& RakstitajaTiesibasPec(RakstitajaVeids veids) {
    for (const RakstitajaTiesibas& r : RakstitajuTiesibas())
        if (r.veids == veids) return r;
    // every kind has its row: the data layer's test reads each one
    throw core::Error(QStringLiteral("Rakstītājam nav tiesību rindas"));
}

bool RakstitajsPecKlases(const QString& klase, RakstitajaVeids& veids) {
    for (const RakstitajaTiesibas& r : RakstitajuTiesibas())
        if (r.klases.contains(klase)) {
            veids = r.veids;
            return true;
        }
    return false;
}

bool VarRakstit(const Lietotajs& l, RakstitajaVeids veids, Darbiba d) {
    const RakstitajaTiesibas& r = RakstitajaTiesibasPec(veids);
    return IrTiesibas(l, r.kods, d == Darbiba::Jauns ? r.jaunaBurts : int(d));
}

QString AtteikumaZina(RakstitajaVeids veids, Darbiba d) {
    const RakstitajaTiesibas& r = RakstitajaTiesibasPec(veids);
    const AtteikumaTeksts& a = d == Darbiba::Jauns ? r.jauns : d == Darbiba::Labot ? r.labot : r.dzest;
    return TranslateLine(a.forma, a.atslega, a.teksts);
}

void PrasitTiesibas(const Lietotajs& l, RakstitajaVeids veids, Darbiba d) {
    if (!VarRakstit(l, veids, d)) throw TiesibuAtteikums(AtteikumaZina(veids, d));
}

const std::vector<RakstisanaBezTiesibam>& TabulasBezTiesibam() {
    static const std::vector<RakstisanaBezTiesibam> tabula = [] {
        const auto r = [](const char* kas, const char* kapec) {
            return RakstisanaBezTiesibam{QString::fromLatin1(kas), QString::fromLatin1(kapec)};
        };
        const char* zurnals = "a log row of what was done, written for any user who did it";
        const char* parskaits =
            "recounted from the documents' lines already written: holds no figure of its own";
        const char* ierice = "a device's or peer's own database, filled for it from what the firm holds";
        return std::vector<RakstisanaBezTiesibam>{
            r("O_OPERACIJAS", zurnals),
            r("O_ERRORINFO", "an error row, written wherever the program fails"),
            r("O_LOGON", "the sign-in log of the user's own session"),
            r("O_DARBU_TURETAJI", "a job's lock, taken and given back around the job's own writes"),
            r("N_VALODAS", "the program's own texts in the users' languages, no data of the firm"),
            r("O_TEKATLIK", parskaits),
            r("O_KUSTIBU_GADI", parskaits),
            r("UPDATETEKATLIK", parskaits),
            r("TEKATLPROCOPTIMIZ", parskaits),
            r("UPD_O_PAVOUT_SUM", parskaits),
            r("UPD_O_PAVADZ_SUM", parskaits),
            r("PARCENPAVSUM", parskaits),
            r("IZRPAVSUM", parskaits),
            r("PLU", ierice),
            r("CLIENTS", ierice),
            r("MON", ierice),
            r("TOLVERN_ZOVADE", ierice),
            r("ZOVADE", ierice),
        };
    }();
    return tabula;
}

const std::vector<RakstisanaBezTiesibam>& FunkcijasBezTiesibam() {
    static const std::vector<RakstisanaBezTiesibam> tabula = [] {
        const auto r = [](const char* kas, const char* kapec) {
            return RakstisanaBezTiesibam{QString::fromLatin1(kas), QString::fromLatin1(kapec)};
        };
        return std::vector<RakstisanaBezTiesibam>{
            r("app/EnterPaswordForm.cpp btOKClick", "the sign-in: no user is signed in yet; it stores the "
                                                    "signing user's own password and the first "
                                                    "user of an empty database"),
            r("app/MainFormSakums.cpp FormCreate",
              "the start puts users without a group into the default one, before anyone works"),
            r("common/data/MainFormDati.cpp IeladetIestatijumus",
              "the start makes the settings rows a new database lacks, before anyone works"),
            r("common/data/SlepenasKolonnas.cpp SagatavotInstalacijasAtslegu",
              "records which key the installation's secrets go under: no data of the firm"),
            r("documents/apmaksas/ApmaksuDati.cpp AtceltPiesaistes",
              "undoes a payment's links for DzestApmaksu, which asks the delete right before it"),
            r("documents/parvietosana/druka/PrParvietPZForm.cpp ParvBloketPecDrukas",
              "the print's lock of the transfer just printed, taken for whoever may print it"),
            r("documents/pasutijumi/druka/PasutDrukasForma.cpp BloketPasutijumu",
              "the print's lock of the order just printed, taken for whoever may print it"),
            r("documents/sanemsana/PrIenakForma.cpp PrIenakTabula",
              "the print's lock of the receiving waybills just printed, taken for whoever may print them"),
            r("documents/sanemsana/PavadzUzlimes.cpp DrukatPavadzUzlimes",
              "marks the lines whose labels were printed: a print journal of the lines"),
            r("documents/atgriezsana/AtgrKontejumi.cpp AtgrIeliekNodalasKontejumus",
              "sets the accounts of the return whose line AtgrSaglabatRindu saves under the right it asked"),
            r("documents/pasutijumi/PavadzimesNoPasutijuma.cpp AtzimetPasutijumaRindu",
              "marks the order line shipped by the waybill its caller writes under the waybill's right"),
            r("documents/pasutijumi/PavadzimesNoPasutijuma.cpp AtzimetPasutijumuStatusu",
              "recounts the orders' shipped status from their lines after the waybills are written"),
            r("documents/apmaksas/BankasApmaksas.cpp GramatotRindu",
              "books one statement line for GramatotIzrakstu, which asks the new payments right first"),
        };
    }();
    return tabula;
}

const std::vector<RakstitajaKomanda>& RakstitajuKomandas() {
    static const std::vector<RakstitajaKomanda> tabula = [] {
        const auto r = [](const char* forma, const char* komanda, RakstitajaVeids v, Darbiba d) {
            return RakstitajaKomanda{QString::fromLatin1(forma), QString::fromLatin1(komanda), v, d};
        };
        using V = RakstitajaVeids;
        using D = Darbiba;
        return std::vector<RakstitajaKomanda>{
            r("o_pavadz", "BtNew", V::Sanemsana, D::Jauns),
            r("o_pavadz", "BtKopet", V::Sanemsana, D::Jauns),
            r("o_pavadz", "BtEdit", V::Sanemsana, D::Labot),
            r("o_pavadz", "BtDelete", V::Sanemsana, D::Dzest),
            r("o_pavadz", "BtEditPR", V::Sanemsana, D::Labot),
            r("o_pavadz", "BtDeletePR", V::Sanemsana, D::Dzest),
            r("TApmaksas", "BtNew", V::Apmaksas, D::Jauns),
            r("TApmaksas", "BtEdit", V::Apmaksas, D::Labot),
            r("TApmaksas", "BtDelete", V::Apmaksas, D::Dzest),
            r("TApmaksas", "eksuzCHD30101", V::FiskalieCeki, D::Jauns),
            r("TApmaksas", "STORNOeksuzCHD30101", V::FiskalieCeki, D::Jauns),
            r("TApmaksas", "eksuzOPTIMA1", V::FiskalieCeki, D::Jauns),
            r("TApmaksas", "eksuzCHDFdrobasnauda1", V::FiskalieCeki, D::Jauns),
            r("TApmaksas", "STORNOuzOPTIMAdrobasnauda1", V::FiskalieCeki, D::Jauns),
            r("TApmaksas", "STORNOuzCHDFdrobasnauda1", V::FiskalieCeki, D::Jauns),
            r("ExpPEPPOL_E_Rekini", "btSanemt", V::Sanemsana, D::Jauns),
            r("ExpVIA3L", "btImports", V::Izrakstisana, D::Labot),
        };
    }();
    return tabula;
}
