// SPDX-License-Identifier: MIT
/* Resource ids shared by quorvel.rc and the C++ code. Only plain #defines,
   so the resource compiler and the C++ compiler both accept this file. */
#ifndef QUORVEL_RESOURCE_IDS_H
#define QUORVEL_RESOURCE_IDS_H

/* Lowest icon id, so Explorer shows it as the program's icon. */
#define IDI_QUORVEL 1

#endif
