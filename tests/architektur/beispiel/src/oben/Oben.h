#pragma once

#include "links/Links.h"
#include "unten/Unten.h"
