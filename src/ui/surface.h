#pragma once
// Windowless controls on a Surface.
