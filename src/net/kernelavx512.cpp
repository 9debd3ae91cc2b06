/*
 * Builds the AVX-512 instance of the shared training kernel: Avx512Lanes supplies eight-lane float
 * and double registers plus sixteen-float registers for sums, and avx512Kernel hands the resulting
 * kernel to callers.
 */
#include "net/trainingkernel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#include <immintrin.h>

// Everything below is built for AVX-512; it runs only where kernelVariantSupported says so.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx512f"))), apply_to = function)
#else
#pragma GCC target("avx512f")
#endif

#include "net/kernelbody.h"

// The C library's arctangent of each lane, in the vector function ABI for AVX-512.
extern "C" __m512d _ZGVeN8v_atan(__m512d);

namespace {

struct Avx512Lanes {
    static constexpr int lanes = 8;
    using F = __m256;
    using D = __m512d;

    static F loadF(const float *source) { return _mm256_loadu_ps(source); }
    static void storeF(float *target, F value) { _mm256_storeu_ps(target, value); }
    // Mask 0xFF selects all eight lanes, so these zero-masking conversions act as plain
    // conversions between the __m256 floats and the __m512d doubles.
    static D widen(F value) { return _mm512_maskz_cvtps_pd(0xFF, value); }
    static F narrow(D value) { return _mm512_maskz_cvtpd_ps(0xFF, value); }
    static F splatF(float value) { return _mm256_set1_ps(value); }
    static D splatD(double value) { return _mm512_set1_pd(value); }
    static D arctangent(D value) { return _ZGVeN8v_atan(value); }

    static constexpr int wideLanes = 16;
    using Wide = __m512;

    static Wide loadWide(const float *source) { return _mm512_loadu_ps(source); }
    static void storeWide(float *target, Wide value) { _mm512_storeu_ps(target, value); }
    static Wide splatWide(float value) { return _mm512_set1_ps(value); }

    // An update group thus spans at most 8 x 8 = 64 neurons, a forward or Jacobian group at most 4
    // x 16 = 64, and each Jacobian tile four outputs.
    static constexpr int updateBlocks = 8;
    static constexpr int sumBlocks = 4;
    static constexpr int jacobianOutputs = 4;
};

} // namespace

const TrainingKernel &avx512Kernel()
{
    // The kernel is built once, on the first call, and later calls return the same object.
    static const TrainingKernel kernel = kernelbody::makeKernel<Avx512Lanes>();
    return kernel;
}

#if defined(__clang__)
#pragma clang attribute pop
#endif
