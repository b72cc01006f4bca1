# Viser de ti største filer i den aktuelle mappe og dens undermapper.
Get-ChildItem -File -Recurse -ErrorAction SilentlyContinue |
    Sort-Object Length -Descending |
    Select-Object -First 10 Name, @{Name = "KB"; Expression = { [math]::Round($_.Length / 1KB, 1) } } |
    Format-Table -AutoSize
