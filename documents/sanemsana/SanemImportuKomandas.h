#pragma once

class To_pavadz;

// The register's file imports into receiving waybills: menu and popup commands.
void SavienotSanemImportus(To_pavadz* f);
